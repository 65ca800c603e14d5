#pragma once

#include <QString>

class QTextStream;

// What zyrabon --verify FILE does: reads the replay in the file without waiting on it, plays it
// headless and writes "<name>: aufgezeichnet <score>, nachgespielt <score>" to aus. Returns 0 when
// every check value and the final score agree; 1 when they do not, with the first difference told on
// fehler; 2, with the reason on fehler, for a file that is no replay the game can play (missing, no
// regular file, too large, another file, a newer version's or damaged). Touches no other file.
int pruefeDatei(const QString &pfad, QTextStream &aus, QTextStream &fehler);
