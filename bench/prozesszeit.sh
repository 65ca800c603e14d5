# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the CPU benchmark scripts: the time a process has spent on the CPU, from /proc.

TAKT=$(getconf CLK_TCK)

# An awk function for the scripts' summaries: median(v, n) of v[1..n] (sorts v).
MEDIAN_AWK='
  function median(v, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }'

# utime + stime of process $1 in clock ticks (fields 14 and 15; the name in brackets may hold spaces).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  echo "${stat##*) }" | awk '{ print $12 + $13 }'
}

# Nanoseconds process $1 has run on a CPU.
cpu_ns() {
  local ns rest
  read -r ns rest <"/proc/$1/schedstat"
  echo "$ns"
}

# Nanoseconds on a CPU summed over every thread of process $1.
cpu_ns_alle() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
}

# Voluntary context switches summed over every thread of process $1: each one a sleep that ended.
freiwillige_wechsel() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'
}

# Lets process $1 settle for 2 s, reads its CPU time and the clock, waits $2 seconds, reads them again
# and ends the process. Sets, in the caller's scope: c0/c1 its clock ticks, n0/n1 its nanoseconds on a
# CPU, t0/t1 the wall clock in seconds and, when a process $3 is given, x0/x1 that one's clock ticks.
miss_und_beende() {
  local pid=$1 sekunden=$2 andere=${3:-}
  sleep 2
  c0=$(cpu_ticks "$pid")
  n0=$(cpu_ns "$pid")
  if [ -n "$andere" ]; then x0=$(cpu_ticks "$andere"); fi
  t0=$EPOCHREALTIME
  sleep "$sekunden"
  c1=$(cpu_ticks "$pid")
  n1=$(cpu_ns "$pid")
  if [ -n "$andere" ]; then x1=$(cpu_ticks "$andere"); fi
  t1=$EPOCHREALTIME
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
