// Signals are only recorded here; the host's read loop acts on them. A byte on wakeFd()
// wakes a read that is waiting in poll().
#pragma once

namespace console::signals {

// Every signal whose default action ends the process is recorded, to end the program by it
// once the terminal is restored; a broken pipe and a file past its size limit make the write
// fail instead. With `terminal` also resize, continue, suspend, and the crash signals (which
// call the restore function, then end the program as before).
// A signal that was ignored when the program started stays ignored.
void install(bool terminal);
// Once the session is over nothing looks at the flags any more: every signal that install()
// only records takes its default action again (one found ignored stays ignored), so that it
// ends the program at once however it is held up on the way out. A signal recorded before
// still shows in terminating().
void uninstall();
int wakeFd();

// The terminating signal received (SIGINT, SIGTERM, SIGHUP, SIGUSR1, ...), or 0.
int terminating();
// Whether a resize (or a continue after a stop) or a suspend request came since the last
// call.
bool takeResize();
bool takeSuspend();

// Stops the process as Ctrl-Z would have, and returns once it is continued. The caller
// gives the terminal back first.
void suspendNow();

// Called from a crash signal handler: must use async-signal-safe calls only.
void setCrashRestore(void (*restore)());

// One byte from `fd`, waiting at most `timeoutMs` milliseconds (-1: no limit). A signal
// wakes the wait early (Woken: look at the flags, then wait again). One byte at a time, so
// that what the program does not read is left to the next one (MENU after the hand-over).
enum class Wait { Byte, Timeout, Woken, End };
Wait readByte(int fd, int timeoutMs, unsigned char& byte);

// Throws SessionEnd when a terminating signal is pending.
void check();

// Every signal at its default action and none blocked, for a program that this process
// starts (a printer command) or becomes (MENU): none of this one's handling goes with it,
// not even the SIGPIPE and SIGXFSZ taken for the printers. Async-signal-safe, so that a
// child can call it between fork and exec.
void resetForExec();

// Ends the program by `signal` as its default action would (128 + signal should the default
// not end the process), once whatever it was recorded for is done.
[[noreturn]] void endBy(int signal);

}  // namespace console::signals
