// Signals are only recorded here; the host's read loop acts on them. A byte on wakeFd()
// wakes a read that is waiting in poll().
#pragma once

namespace console::signals {

// Interrupt, terminate, hang-up and quit; with `terminal` also resize, suspend and the
// crash signals (which call the restore function, then end the program as before).
void install(bool terminal);
int wakeFd();

// The terminating signal received (SIGINT, SIGTERM, SIGHUP, SIGQUIT), or 0.
int terminating();
// Whether a resize or a suspend request came since the last call.
bool takeResize();
bool takeSuspend();

// Called from a crash signal handler: must use async-signal-safe calls only.
void setCrashRestore(void (*restore)());

// Throws SessionEnd when a terminating signal is pending.
void check();

}  // namespace console::signals
