// Nothing a test process starts outlives it, however it ends: a timeout's SIGKILL, Ctrl-C, a
// crash. Its tmux servers daemonise and its printer commands take sessions of their own, so
// neither its process group nor a parent-death signal would reach them all; what does is the
// environment. Everything the process starts carries SUITE_TEST_RUN, naming a folder of this
// process's own under the temporary directory (its tests' folders are made in it), and a
// watchdog that outlives the process waits on a pipe from it. Once the pipe closes the watchdog
// ends tmux on every socket in the folder and kills every process that carries the name, then
// removes the folder. Should the watchdog have gone too (a kill of the whole process tree),
// the next test process to start sees the folder unlocked and has its own watchdog do that.
#pragma once

#include <filesystem>

namespace suite_test {

// This process's folder: made, with the watchdog started and SUITE_TEST_RUN set, on the first
// call, which must come before the process starts anything.
const std::filesystem::path& testRunFolder();

}  // namespace suite_test
