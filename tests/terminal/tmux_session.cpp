#include "tests/terminal/tmux_session.hpp"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace suite_test {

TmuxSession::TmuxSession(const TempDir& dir, const std::string& command, int columns, int rows)
    : socket_(dir / "tmux.socket") {
  tmux({"new-session", "-d", "-s", "test", "-x", std::to_string(columns), "-y",
        std::to_string(rows), command});
}

TmuxSession::~TmuxSession() {
  try {
    tmux({"kill-server"});
  } catch (...) {
    // already gone with its last pane
  }
}

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  // -f /dev/null: none of the user's settings; -u: UTF-8 whatever this process's locale.
  std::vector<std::string> argv = {"tmux", "-f", "/dev/null", "-u", "-S", socket_.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Finished run = runPiped(argv, "", {{"TMUX", ""}, {"LC_ALL", "C.UTF-8"}});
  if (run.exitStatus != 0)
    throw std::runtime_error("tmux " + arguments.front() + " failed: " + run.err);
  return run.out;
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
  return waitUntil([&] { return condition(screen()); }, timeout);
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
