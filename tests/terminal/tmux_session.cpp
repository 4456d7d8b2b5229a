#include "tests/terminal/tmux_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/support/proc_file.hpp"
#include "tests/support/pty_program.hpp"

namespace suite_test {

namespace {

const std::map<std::string, std::string> tmuxEnvironment = {{"TMUX", ""}, {"LC_ALL", "C.UTF-8"}};

std::vector<std::string> tmuxCommand(const std::filesystem::path& socket,
                                     const std::vector<std::string>& arguments) {
  // -f /dev/null: none of the user's settings; -u: UTF-8 whatever this process's locale.
  std::vector<std::string> argv = {"tmux", "-f", "/dev/null", "-u", "-S", socket.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

// A word for tmux's command parser: in double quotes, with every byte but letters, digits
// and a few plain marks as an octal escape, so that nothing in it is syntax (no quote,
// semicolon, $, ~ or # of its own) and control characters go through as they are.
std::string tmuxWord(std::string_view word) {
  std::string text = "\"";
  for (unsigned char c : word) {
    if (std::isalnum(c) ||
        std::string_view(" ,./:=_+-").find(static_cast<char>(c)) != std::string_view::npos) {
      text += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      text += escape;
    }
  }
  return text + "\"";
}

}  // namespace

TmuxSession::TmuxSession(const TempDir& dir, const std::string& command, int columns, int rows)
    : socket_(dir / "tmux.socket"), pidFile_(dir / "pid") {
  Finished made =
      runPiped(tmuxCommand(socket_, {"new-session", "-d", "-s", "test", "-x",
                                     std::to_string(columns), "-y", std::to_string(rows), command}),
               "", tmuxEnvironment);
  if (made.exitStatus != 0) throw std::runtime_error("tmux new-session failed: " + made.err);

  ::signal(SIGPIPE, SIG_IGN);  // a client that has ended is a failed command, not the test's end
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  int err =
      ::open((dir / "tmux-client.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  client_ = spawn(tmuxCommand(socket_, {"-C", "attach-session", "-t", "test"}), in[0], out[1],
                  err < 0 ? out[1] : err, tmuxEnvironment);
  ::close(in[0]);
  ::close(out[1]);
  if (err >= 0) ::close(err);
  commands_ = in[1];
  replies_ = out[0];
  // The first block answers the attach itself; when it fails (the pane has already ended),
  // every command after fails as it would without a server.
  Clock::time_point until = Clock::now() + std::chrono::seconds(15);
  while (std::optional<std::string> line = nextLine(until)) {
    if (line->starts_with("%error ")) ended_ = true;
    if (line->starts_with("%end ") || line->starts_with("%error ")) break;
  }
}

TmuxSession::~TmuxSession() {
  bool sent = !ended_ && ::write(commands_, "kill-server\n", 12) == 12;
  ::close(commands_);
  if (!sent) {
    // The client is gone; the server may not be.
    runPiped(tmuxCommand(socket_, {"kill-server"}), "", tmuxEnvironment);
  }
  // The client ends with the server, or at the end of its input.
  Clock::time_point until = Clock::now() + std::chrono::seconds(5);
  while (nextLine(until)) {
  }
  if (replies_ >= 0) ::close(replies_);
  waitEnded(client_, std::chrono::seconds(5));
}

std::optional<std::string> TmuxSession::nextLine(Clock::time_point until) const {
  for (;;) {
    size_t end = unread_.find('\n');
    if (end != std::string::npos) {
      std::string line = unread_.substr(0, end);
      unread_.erase(0, end + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (replies_ < 0 || left.count() < 0) return std::nullopt;
    pollfd ready{replies_, POLLIN, 0};
    int n = ::poll(&ready, 1, static_cast<int>(left.count()) + 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    char buffer[65536];
    ssize_t got = ::read(replies_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended_ = true;
      ::close(replies_);
      replies_ = -1;
      return std::nullopt;
    }
    unread_.append(buffer, static_cast<size_t>(got));
  }
}

void TmuxSession::note(std::string_view line) const {
  if (line.starts_with("%output ") || line.starts_with("%extended-output ")) wrote_ = true;
  if (line.starts_with("%exit")) ended_ = true;
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments) const {
  auto failed = [&](const std::string& why) {
    return std::runtime_error("tmux " + arguments.front() + " failed: " + why);
  };
  if (ended_) throw failed("the server has ended");
  std::string line;
  for (const std::string& word : arguments) line += (line.empty() ? "" : " ") + tmuxWord(word);
  line += '\n';
  for (std::string_view left = line; !left.empty();) {
    ssize_t n = ::write(commands_, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw failed("the client has ended");
    left.remove_prefix(static_cast<size_t>(n));
  }
  // Notifications until the block that answers it; none comes inside a block.
  Clock::time_point until = Clock::now() + std::chrono::seconds(15);
  std::optional<std::string> next;
  while ((next = nextLine(until)) && !next->starts_with("%begin ")) note(*next);
  if (!next) throw failed("no answer");
  std::string guard = next->substr(std::string_view("%begin").size());  // " time number flags"
  std::string out;
  while ((next = nextLine(until))) {
    if (*next == "%end" + guard) return out;
    if (*next == "%error" + guard) throw failed(out);
    out += *next + '\n';
  }
  throw failed("the answer ended early");
}

void TmuxSession::awaitOutput(Clock::time_point until) const {
  while (!wrote_ && !ended_) {
    std::optional<std::string> line = nextLine(until);
    if (!line) return;
    note(*line);
  }
}

void TmuxSession::type(std::string_view text) {
  tmux({"send-keys", "-t", "test", "-l", std::string(text)});
}

void TmuxSession::press(std::string_view key) {
  tmux({"send-keys", "-t", "test", std::string(key)});
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "test", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::screen() const {
  return tmux({"capture-pane", "-p", "-t", "test"});
}

std::string TmuxSession::screenWithColours() const {
  return tmux({"capture-pane", "-p", "-e", "-t", "test"});
}

std::string TmuxSession::line(int row) const {
  std::istringstream lines(screen());
  std::string text;
  for (int i = 1; std::getline(lines, text); ++i)
    if (i == row) return text;
  return {};
}

std::string TmuxSession::paintedLine(int row) const {
  std::istringstream lines(tmux({"capture-pane", "-p", "-N", "-t", "test"}));
  std::string text;
  for (int i = 1; std::getline(lines, text); ++i)
    if (i == row) return text;
  return {};
}

namespace {
std::pair<int, int> twoNumbers(const std::string& text) {
  int a = 0, b = 0;
  std::sscanf(text.c_str(), "%d %d", &a, &b);
  return {a, b};
}
}  // namespace

std::pair<int, int> TmuxSession::cursor() const {
  auto [x, y] =
      twoNumbers(tmux({"display-message", "-p", "-t", "test", "#{cursor_x} #{cursor_y}"}));
  return {x + 1, y + 1};
}

std::pair<int, int> TmuxSession::size() const {
  return twoNumbers(tmux({"display-message", "-p", "-t", "test", "#{pane_width} #{pane_height}"}));
}

bool TmuxSession::alternateScreen() const {
  return tmux({"display-message", "-p", "-t", "test", "#{alternate_on}"}).starts_with("1");
}

std::string TmuxSession::paneTty() const {
  std::string tty = tmux({"display-message", "-p", "-t", "test", "#{pane_tty}"});
  while (!tty.empty() && tty.back() == '\n') tty.pop_back();
  return tty;
}

bool TmuxSession::waitFor(std::string_view text, std::chrono::milliseconds timeout) const {
  // capture-pane drops the blanks at the end of a line, so a prompt's last blank is not there.
  while (text.ends_with(' ')) text.remove_suffix(1);
  return waitForScreen(
      [&](const std::string& page) { return page.find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::waitForScreen(const std::function<bool(const std::string&)>& condition,
                                std::chrono::milliseconds timeout) const {
  Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    wrote_ = false;
    if (condition(screen()) && settled(deadline) && condition(screen())) return true;
    if (Clock::now() > deadline) return false;
    // A page changes when the pane writes, and also when tmux itself redraws it (a resize):
    // look again at the next output, and at least every 10 ms.
    awaitOutput(std::min(deadline, Clock::now() + std::chrono::milliseconds(10)));
  }
}

namespace {

// Whether the process has stopped writing to `terminal` for now: it sleeps, other than in a
// write to the terminal (which has not taken all of it yet), is stopped, or has ended.
bool stopped(int pid, const std::string& terminal) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::string line = fileText(proc + "/stat");
  if (line.empty()) return true;
  size_t name = line.rfind(')');
  char state = name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
  if (state == 'Z' || state == 'X' || state == 'T' || state == 't') return true;
  if (state != 'S') return false;
  std::istringstream call(fileText(proc + "/syscall"));
  std::string number, fd;
  call >> number >> fd;
  if (number != std::to_string(SYS_write) && number != std::to_string(SYS_writev)) return true;
  // A write elsewhere (a printer that does not take it) is a wait like any other.
  std::error_code error;
  std::filesystem::path written = std::filesystem::read_symlink(
      proc + "/fd/" + std::to_string(std::strtoul(fd.c_str(), nullptr, 16)), error);
  return !error && written != terminal;
}

}  // namespace

bool TmuxSession::settled(Clock::time_point until) const {
  std::istringstream file(fileText(pidFile_));
  int pid = 0;
  if (!(file >> pid)) return true;  // not a recordedRun, or not started yet
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  std::string terminal = paneTty();
  return waitUntil([&] { return stopped(pid, terminal); }, left) && showsAllWritten(until);
}

bool TmuxSession::waitUntilWaiting(int pid, std::chrono::milliseconds timeout) const {
  Clock::time_point deadline = Clock::now() + timeout;
  int terminal = ::open(paneTty().c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  auto allRead = [&] {
    int unread = -1;
    return ::ioctl(terminal, FIONREAD, &unread) == 0 && unread == 0;
  };
  bool waiting = waitUntil([&] { return allRead() && sleepsInAWaitForInput(pid); }, timeout);
  ::close(terminal);
  return waiting && showsAllWritten(deadline);
}

bool TmuxSession::showsAllWritten(Clock::time_point until) const {
  // A new title written to the terminal now comes behind all that was written before; once
  // the pane has it, the pane has drawn the rest too. The page itself does not change.
  std::string mark = "written " + std::to_string(++marks_);
  std::string title = "\x1b]2;" + mark + "\x1b\\";
  int terminal = ::open(paneTty().c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  bool written =
      ::write(terminal, title.data(), title.size()) == static_cast<ssize_t>(title.size());
  ::close(terminal);
  if (!written) return false;
  for (;;) {
    wrote_ = false;
    if (tmux({"display-message", "-p", "-t", "test", "#{pane_title}"}) == mark + "\n") return true;
    if (Clock::now() > until) return false;
    awaitOutput(std::min(until, Clock::now() + std::chrono::milliseconds(10)));
  }
}

namespace {

void applySgr(Style& style, std::string_view parameters) {
  std::vector<int> codes;
  std::istringstream list{std::string(parameters)};
  for (std::string code; std::getline(list, code, ';');)
    codes.push_back(code.empty() ? 0 : std::stoi(code));
  if (codes.empty()) codes.push_back(0);
  for (size_t i = 0; i < codes.size(); ++i) {
    int code = codes[i];
    if (code == 0)
      style = Style{};
    else if (code == 1)
      style.bold = true;
    else if (code == 22)
      style.bold = false;
    else if (code == 5)
      style.blink = true;
    else if (code == 25)
      style.blink = false;
    else if (code >= 30 && code <= 37)
      style.fg = code - 30;
    else if (code >= 90 && code <= 97)
      style.fg = code - 90 + 8;
    else if (code == 39)
      style.fg = -1;
    else if (code >= 40 && code <= 47)
      style.bg = code - 40;
    else if (code >= 100 && code <= 107)
      style.bg = code - 100 + 8;
    else if (code == 49)
      style.bg = -1;
    else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? style.fg : style.bg) = codes[i + 2];
      i += 2;
    }
  }
}

// The capture as plain text, with the style that each of its characters shows in.
std::pair<std::string, std::vector<Style>> decoded(std::string_view colouredScreen) {
  std::string plain;
  std::vector<Style> styles;
  Style current;
  for (size_t i = 0; i < colouredScreen.size();) {
    if (colouredScreen[i] == '\x1b') {
      size_t end = i + 1;
      if (end < colouredScreen.size() && colouredScreen[end] == '[') {
        ++end;
        while (end < colouredScreen.size() &&
               !(colouredScreen[end] >= 0x40 && colouredScreen[end] <= 0x7E))
          ++end;
        if (end < colouredScreen.size() && colouredScreen[end] == 'm')
          applySgr(current, colouredScreen.substr(i + 2, end - i - 2));
      } else {
        ++end;  // a charset choice and the like: one byte more
      }
      i = end + 1;
      continue;
    }
    plain += colouredScreen[i++];
    styles.push_back(current);
  }
  return {plain, styles};
}

}  // namespace

std::optional<Style> styleOf(std::string_view colouredScreen, std::string_view text) {
  auto [plain, styles] = decoded(colouredScreen);
  size_t at = plain.find(text);
  if (at == std::string::npos) return std::nullopt;
  return styles[at];
}

void PrintTo(const Style& style, std::ostream* out) {
  *out << "{fg " << style.fg << ", bg " << style.bg << (style.bold ? ", bold" : "")
       << (style.blink ? ", blink" : "") << "}";
}

std::vector<Style> stylesShown(std::string_view colouredScreen) {
  std::vector<Style> shown;
  for (const Style& style : decoded(colouredScreen).second)
    if (std::find(shown.begin(), shown.end(), style) == shown.end()) shown.push_back(style);
  return shown;
}

std::string recordedRun(const TempDir& dir, const std::filesystem::path& program,
                        const std::string& environment) {
  dir.write("recorder.sh", R"(#!/bin/sh
dir=$1; shift
trap : INT
ulimit -c 0
stty -g > "$dir/stty-before"
sh -c 'echo $$ > "$0/pid.part"; mv "$0/pid.part" "$0/pid"; exec "$@"' "$dir" "$@" 2> "$dir/stderr"
status=$?
stty -g > "$dir/stty-after"
echo $status > "$dir/status.part"; mv "$dir/status.part" "$dir/status"
printf 'shell> '
read -r reply
echo "$reply" > "$dir/reply"
)",
            true);
  std::string command = "exec ";
  if (!environment.empty()) command += "env " + environment + " ";
  return command + "sh " + shellQuote((dir / "recorder.sh").string()) + " " +
         shellQuote(dir.path().string()) + " " + shellQuote(program.string());
}

}  // namespace suite_test
