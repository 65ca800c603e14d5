# Sourced by the CPU benchmark scripts: the time a process has spent on the CPU, from /proc.

TAKT=$(getconf CLK_TCK)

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
