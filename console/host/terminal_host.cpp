#include "console/host/terminal_host.hpp"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/plain_host.hpp"
#include "console/input/keys.hpp"
#include "console/input/signals.hpp"

// Last, since term.h defines every capability name as a macro.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#undef bell
#undef tone

namespace console {

namespace {

constexpr int escapeTimeoutMs = 100;  // a lone Esc, not the start of a sequence
constexpr unsigned char ctrlC = 3, ctrlD = 4, ctrlL = 12;
constexpr std::string_view tooSmallNotice = "Terminal too small: 80 x 25 needed";

// DOS numbers its colours blue, green, red from bit 0; curses red, green, blue.
constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Code page 437 glyphs as the terminal's line-drawing set, for locales without Unicode.
// Double lines have no line-drawing equivalent and become single ones.
struct AcsGlyph {
  char32_t ch;
  char acs;
};
constexpr AcsGlyph acsGlyphs[] = {
    {U'─', 'q'}, {U'═', 'q'}, {U'│', 'x'}, {U'║', 'x'}, {U'┌', 'l'}, {U'╔', 'l'}, {U'╓', 'l'},
    {U'╒', 'l'}, {U'┐', 'k'}, {U'╗', 'k'}, {U'╖', 'k'}, {U'╕', 'k'}, {U'└', 'm'}, {U'╚', 'm'},
    {U'╙', 'm'}, {U'╘', 'm'}, {U'┘', 'j'}, {U'╝', 'j'}, {U'╜', 'j'}, {U'╛', 'j'}, {U'├', 't'},
    {U'╠', 't'}, {U'╞', 't'}, {U'╟', 't'}, {U'┤', 'u'}, {U'╣', 'u'}, {U'╡', 'u'}, {U'╢', 'u'},
    {U'┬', 'w'}, {U'╦', 'w'}, {U'╤', 'w'}, {U'╥', 'w'}, {U'┴', 'v'}, {U'╩', 'v'}, {U'╧', 'v'},
    {U'╨', 'v'}, {U'┼', 'n'}, {U'╬', 'n'}, {U'╪', 'n'}, {U'╫', 'n'}, {U'░', 'a'}, {U'▒', 'a'},
    {U'▓', 'a'}, {U'█', '0'}, {U'▄', '0'}, {U'▀', '0'}, {U'▌', '0'}, {U'▐', '0'}, {U'■', '0'},
    {U'·', '~'}, {U'∙', '~'}, {U'°', 'f'}, {U'±', 'g'}, {U'≤', 'y'}, {U'≥', 'z'}, {U'π', '{'},
    {U'≠', '|'}, {U'£', '}'}, {U'↑', '-'}, {U'↓', '.'}, {U'←', ','}, {U'→', '+'}, {U'▲', '-'},
    {U'▼', '.'}, {U'►', '+'}, {U'◄', ','},
};

// Letters for what a plain ASCII terminal cannot show at all.
constexpr AcsGlyph asciiGlyphs[] = {{U'µ', 'u'}, {U'Ω', 'O'}, {U'ß', 'B'}, {U'÷', '/'}};

// What one cell becomes on the terminal: a character and the attributes and colour pair to
// show it with.
struct Glyph {
  wchar_t ch;
  attr_t attrs;
  short pair;
  bool operator==(const Glyph&) const = default;
};

// The terminal as found, and what gives it back from a crash handler.
struct SavedTerminal {
  bool active = false;
  termios modes{};
  char resetBytes[256] = {};
  size_t resetLength = 0;
};
SavedTerminal saved;

void restoreFromCrash() {
  if (!saved.active) return;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved.modes);
  [[maybe_unused]] ssize_t ignored = ::write(STDOUT_FILENO, saved.resetBytes, saved.resetLength);
}

// tputs and vid_puts write through a plain function; this collects their bytes.
std::string* sink = nullptr;
int toSink(int c) {
  if (sink) sink->push_back(static_cast<char>(c));
  return c;
}

void putCapability(const char* name) {
  char* value = tigetstr(name);
  if (value != nullptr && value != reinterpret_cast<char*>(-1)) tputs(value, 1, toSink);
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void setModes(int fd, const termios& modes) {
  while (::tcsetattr(fd, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

class TerminalHost : public Host {
 public:
  TerminalHost(const Screen& screen, SCREEN* curses, const termios& found)
      : screen_(screen), curses_(curses), found_(found) {
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    typeahead(-1);  // keys are ours to read; never hold back a refresh for them
    // NO_COLOR set and not empty: no colours at all, bright text in bold as on 8 colours.
    const char* noColour = std::getenv("NO_COLOR");
    if (has_colors() && (noColour == nullptr || *noColour == '\0')) {
      start_color();
      // Beside and below the page, and for the too-small notice, the terminal keeps its own
      // colours; every cell of the page has a pair of its own.
      ownColours_ = use_default_colors() == OK;
      colours_ = COLORS;
    }
    // Every key the terminal's description names reads as one key, typing nothing.
    for (int i = 0; strnames[i] != nullptr; ++i) {
      std::string_view name = strnames[i];
      if (!name.starts_with('k') || name == "kmous") continue;
      char* value = tigetstr(name.data());
      if (value != nullptr && value != reinterpret_cast<char*>(-1)) decoder_.addSequence(value);
    }
    prepareCrashRestore();
    // Nothing is drawn until the program has a page to show: a blank page first would only
    // be sent again.
  }
  ~TerminalHost() override { finish(); }

  void present() override;
  void awaitInput() override { present(); }
  Key readKey() override;
  void bell() override;
  void tone(int hertz, int milliseconds) override;
  void finish() override;

 private:
  Glyph glyph(const Cell& cell);
  Glyph glyphAt(const Cell* cells, int i, int count, const Glyph* before);
  void updateGlyphs();
  std::vector<Glyph> pageGlyphs();
  void hand(int from, int to);
  short pairFor(int foreground, int background);
  void drawPage();
  void takeSignals();
  void resize();
  void suspend();
  void prepareCrashRestore();
  void take(const std::vector<Key>& keys);
  void leavePageOnNormalScreen();
  bool fits() const { return LINES >= Screen::height && COLS >= Screen::width; }

  const Screen& screen_;
  SCREEN* curses_;
  termios found_;
  bool unicode_ = false;
  int colours_ = 0;
  bool ownColours_ = false;  // -1 in a pair is the terminal's own colour
  short pairs_[17][8] = {};  // by foreground + 1, so that -1 has a place
  short nextPair_ = 1;
  // The page's cells as last seen and their glyphs, and whether curses holds just those
  // glyphs (not after a resize, a redraw, a suspend or the too-small notice).
  std::array<Cell, Screen::width * Screen::height> cells_{};
  std::array<Glyph, Screen::width * Screen::height> glyphs_{};
  bool glyphsKnown_ = false;
  bool cursesHolds_ = false;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
  bool finished_ = false;
  bool droppedKey_ = false;  // since the page last became too small
};

short TerminalHost::pairFor(int foreground, int background) {
  short& pair = pairs_[foreground + 1][background];
  if (pair == 0) {
    // Beyond the terminal's pairs (only 8-colour terminals with 63 come near) the last
    // one is shared.
    if (nextPair_ >= COLOR_PAIRS) return static_cast<short>(nextPair_ - 1);
    init_pair(nextPair_, static_cast<short>(foreground), static_cast<short>(background));
    pair = nextPair_++;
  }
  return pair;
}

Glyph TerminalHost::glyph(const Cell& cell) {
  Glyph g{L' ', A_NORMAL, 0};
  if (cell.blink) g.attrs |= A_BLINK;
  bool own = cell.fg == Cell::terminalForeground;
  bool bright = !own && cell.fg >= 8;
  int fg = cursesColour[own ? 7 : cell.fg & 7];
  if (own && ownColours_) fg = -1;
  int bg = cursesColour[cell.bg & 7];
  if (colours_ >= 16 && bright) {
    fg += 8;
  } else if (bright) {
    g.attrs |= A_BOLD;
  }
  if (colours_ >= 8) g.pair = pairFor(fg, bg);

  char32_t c = cell.ch;
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return g;  // a control code shows as a blank
  if (c < 0x7F || (unicode_ && ::wcwidth(static_cast<wchar_t>(c)) == 1)) {
    g.ch = static_cast<wchar_t>(c);
    return g;
  }
  if (!unicode_) {
    for (const AcsGlyph& a : acsGlyphs)
      if (a.ch == c) {
        // ncurses puts a plain look-alike ('+', '-', '|') here when the terminal has no
        // line-drawing set.
        chtype acs = NCURSES_ACS(a.acs);
        g.ch = static_cast<wchar_t>(acs & A_CHARTEXT);
        g.attrs |= acs & A_ATTRIBUTES;
        return g;
      }
    if (::wcwidth(static_cast<wchar_t>(c)) == 1) {  // the locale's own character set has it
      g.ch = static_cast<wchar_t>(c);
      return g;
    }
    for (const AcsGlyph& a : asciiGlyphs)
      if (a.ch == c) {
        g.ch = static_cast<wchar_t>(a.acs);
        return g;
      }
  }
  g.ch = L'?';
  return g;
}

bool showsBlank(const Cell& cell) {
  return cell.ch == U' ' || cell.ch < 0x20 || (cell.ch >= 0x7F && cell.ch < 0xA0);
}

// The text rows in reading order (a program that keeps its soft-key line has no part in row
// 25: it is left to the terminal). A blank shows only its background, so it takes the colour
// and attributes of the cell before it, or else of the next cell drawn on that background:
// curses then sees runs of like cells, and a blank that only changed its foreground is not
// sent again.
Glyph TerminalHost::glyphAt(const Cell* cells, int i, int count, const Glyph* before) {
  const Cell& c = cells[i];
  Glyph g = glyph(c);
  if (showsBlank(c)) {
    if (i > 0 && cells[i - 1].bg == c.bg) {
      g.attrs = before->attrs & ~A_ALTCHARSET;
      g.pair = before->pair;
    } else {
      for (int j = i + 1; j < count && cells[j].bg == c.bg; ++j)
        if (!showsBlank(cells[j])) {
          Cell like = cells[j];
          like.ch = U' ';
          g = glyph(like);
          break;
        }
    }
  }
  return g;
}

// Most pages differ from the one before in a few cells (an echoed key, an answer), so only
// the glyphs that a change can reach are worked out again: from the last cell before it
// that is not a blank (a blank looks on to the next cell drawn) to where a glyph comes out
// as it was after the last change (a blank looks back to the cell before it). Each glyph
// that changes goes to curses when curses holds the others, in runs of neighbours.
void TerminalHost::updateGlyphs() {
  const Cell* cells = &screen_.at(1, 1);
  int count = screen_.textRows() * Screen::width;
  int first = 0, last = count - 1;
  if (glyphsKnown_) {
    // A row at a time while the rows are alike byte for byte; a difference in a cell's
    // padding only means a closer look.
    constexpr size_t rowBytes = Screen::width * sizeof(Cell);
    while (first + Screen::width <= count &&
           std::memcmp(cells + first, &cells_[first], rowBytes) == 0)
      first += Screen::width;
    while (first < count && cells[first] == cells_[first]) ++first;
    if (first == count) return;
    while (last - Screen::width >= first &&
           std::memcmp(cells + last - Screen::width + 1, &cells_[last - Screen::width + 1],
                       rowBytes) == 0)
      last -= Screen::width;
    while (cells[last] == cells_[last]) --last;
    while (first > 0 && showsBlank(cells[first - 1])) --first;
  }
  int runFrom = 0, runTo = 0;  // glyphs changed and not yet handed over
  for (int i = first; i < count; ++i) {
    Glyph g = glyphAt(cells, i, count, i > 0 ? &glyphs_[i - 1] : nullptr);
    if (glyphsKnown_ && g == glyphs_[i]) {
      if (i > last) break;
      continue;
    }
    glyphs_[i] = g;
    if (i != runTo || i % Screen::width == 0) {
      if (cursesHolds_ && runTo > runFrom) hand(runFrom, runTo);
      runFrom = i;
    }
    runTo = i + 1;
  }
  if (cursesHolds_ && runTo > runFrom) hand(runFrom, runTo);
  std::copy(cells + first, cells + last + 1, cells_.begin() + first);
  glyphsKnown_ = true;
}

// The page's glyphs for drawing it past curses (once curses has left the terminal): curses
// is not handed the changes, and would be given the whole page should it draw again.
std::vector<Glyph> TerminalHost::pageGlyphs() {
  cursesHolds_ = false;
  updateGlyphs();
  return {glyphs_.begin(), glyphs_.begin() + screen_.textRows() * Screen::width};
}

// Glyphs from..to-1, all in one row, as one string of cells: curses takes them as they are,
// without moving its cursor past the end of a row (or the page).
void TerminalHost::hand(int from, int to) {
  cchar_t run[Screen::width];
  for (int i = from; i < to; ++i) {
    const Glyph& g = glyphs_[static_cast<size_t>(i)];
    wchar_t text[2] = {g.ch, L'\0'};
    setcchar(&run[i - from], text, g.attrs, g.pair, nullptr);
  }
  mvadd_wchnstr(from / Screen::width, from % Screen::width, run, to - from);
}

// curses is handed only the cells that changed since the page it was last given; after a
// resize, a redraw or a suspend it is given the whole page again.
void TerminalHost::drawPage() {
  if (!fits()) {
    erase();
    mvaddnstr(0, 0, tooSmallNotice.data(),
              std::min<int>(COLS, static_cast<int>(tooSmallNotice.size())));
    cursesHolds_ = false;
    return;
  }
  droppedKey_ = false;
  if (cursesHolds_) {
    updateGlyphs();
  } else {
    erase();
    updateGlyphs();
    for (int row = 0; row < screen_.textRows(); ++row)
      hand(row * Screen::width, (row + 1) * Screen::width);
    cursesHolds_ = true;
  }
  move(screen_.row() - 1, screen_.column() - 1);
}

void TerminalHost::present() {
  if (finished_) return;
  takeSignals();
  drawPage();
  refresh();
}

void TerminalHost::resize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);  // the terminal may have moved or dropped what it showed
  cursesHolds_ = false;
}

void TerminalHost::suspend() {
  endwin();
  setModes(STDIN_FILENO, found_);
  signals::suspendNow();
  // Back after fg: curses takes the terminal again on the next refresh.
  resize();
  drawPage();
  refresh();
}

void TerminalHost::takeSignals() {
  signals::check();
  if (signals::takeSuspend()) suspend();
  if (signals::takeResize()) {
    resize();
    drawPage();
    refresh();
  }
}

Key TerminalHost::readKey() {
  for (;;) {
    takeSignals();
    if (!keys_.empty()) {
      Key key = keys_.front();
      keys_.pop_front();
      return key;
    }
    if (ended_) throw SessionEnd{SessionEnd::EndOfInput};
    unsigned char byte = 0;
    signals::Wait got =
        signals::readByte(STDIN_FILENO, decoder_.pending() ? escapeTimeoutMs : -1, byte);
    if (got == signals::Wait::Woken) continue;
    if (got == signals::Wait::End || (got == signals::Wait::Byte && byte == ctrlD)) ended_ = true;
    if (got != signals::Wait::Byte || ended_) {
      take(decoder_.flush());
      continue;
    }
    // Only when the terminal sends Ctrl-C as a byte rather than as a signal.
    if (byte == ctrlC) throw SessionEnd{SessionEnd::Signal, SIGINT};
    // Ctrl-L draws the page afresh, as in most terminal programs: what another process wrote
    // over it (a background job, a message) goes.
    if (byte == ctrlL && !decoder_.pending()) {
      clearok(curscr, TRUE);
      cursesHolds_ = false;
      drawPage();
      refresh();
      continue;
    }
    take(decoder_.feed(byte));
  }
}

void TerminalHost::take(const std::vector<Key>& keys) {
  if (keys.empty()) return;
  if (fits()) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    return;
  }
  // Behind the too-small notice the user cannot see the question: nothing typed answers it.
  if (!droppedKey_) beep();
  droppedKey_ = true;
}

void TerminalHost::bell() {
  if (!finished_) beep();
}

void TerminalHost::tone(int, int milliseconds) {
  // A terminal has no speaker of its own: the bell, then the length of the tone in silence.
  bell();
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    takeSignals();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (elapsed >= milliseconds) return;
    pollfd wake{signals::wakeFd(), POLLIN, 0};
    ::poll(&wake, wake.fd >= 0 ? 1 : 0, static_cast<int>(milliseconds - elapsed));
  }
}

void TerminalHost::prepareCrashRestore() {
  std::string bytes;
  sink = &bytes;
  // Without colours (NO_COLOR) there are none to reset either.
  for (const char* name : {"rmcup", "sgr0", colours_ > 0 ? "op" : "", "cnorm"})
    if (*name != '\0') putCapability(name);
  sink = nullptr;
  bytes += "\r\n";
  if (bytes.size() > sizeof saved.resetBytes) bytes.resize(sizeof saved.resetBytes);
  saved.active = true;
  saved.modes = found_;
  std::memcpy(saved.resetBytes, bytes.data(), bytes.size());
  saved.resetLength = bytes.size();
  signals::setCrashRestore(restoreFromCrash);
}

// curses drew on the alternate screen and has just left it: the last page is drawn again on
// the normal screen, so that it stays after the program.
void TerminalHost::leavePageOnNormalScreen() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row < Screen::height ||
      size.ws_col < Screen::width)
    return;
  std::vector<Glyph> glyphs = pageGlyphs();
  std::string bytes;
  sink = &bytes;
  putCapability("clear");
  char* address = tigetstr("cup");
  // On a terminal of just 80 columns that wraps as xterm does, each row runs on into the next.
  bool wraps = size.ws_col == Screen::width && auto_right_margin && eat_newline_glitch;
  bool first = true;
  Glyph shown{};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (i % Screen::width == 0 && !wraps)
      tputs(tiparm(address, static_cast<int>(i) / Screen::width, 0), 1, toSink);
    const Glyph& g = glyphs[i];
    // Only where the attributes change: vid_puts starts each call with a reset here.
    if (first || g.attrs != shown.attrs || g.pair != shown.pair)
      vid_puts(g.attrs, g.pair, nullptr, toSink);
    first = false;
    shown = g;
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    size_t length = std::wcrtomb(encoded, g.ch, &state);
    if (length == static_cast<size_t>(-1))
      bytes += '?';
    else
      bytes.append(encoded, length);
  }
  vid_puts(A_NORMAL, 0, nullptr, toSink);
  // The cursor goes to the row below the page's last line of text, so that what the shell
  // writes next follows the text, as after any program that wrote it; but on a page whose
  // blank rows below the text are coloured (a blue page) the shell would write into them, so
  // there it goes below the whole page. When that is the terminal's last row, the page
  // scrolls up by one to make room.
  int lastText = screen_.textRows();
  while (lastText > 0 && screen_.rowText(lastText).empty()) --lastText;
  for (int row = lastText + 1; row <= screen_.textRows(); ++row)
    for (int column = 1; column <= Screen::width; ++column)
      if (screen_.at(row, column).bg != 0) lastText = screen_.textRows();
  tputs(tiparm(address, std::max(lastText - 1, 0), 0), 1, toSink);
  if (lastText > 0) bytes += "\r\n";
  sink = nullptr;
  writeAll(STDOUT_FILENO, bytes);
}

void TerminalHost::finish() {
  if (finished_) return;
  finished_ = true;
  endwin();
  leavePageOnNormalScreen();
  setModes(STDIN_FILENO, found_);
  signals::setCrashRestore(nullptr);
  saved.active = false;
  delscreen(curses_);
}

}  // namespace

std::unique_ptr<Host> makeTerminalHost(const Screen& screen) {
  termios found{};
  if (::tcgetattr(STDIN_FILENO, &found) != 0) return std::make_unique<PlainHost>(screen);
  use_tioctl(TRUE);  // the window size from the terminal, even when LINES and COLUMNS are set
  SCREEN* curses = newterm(nullptr, stdout, stdin);
  if (curses == nullptr) return std::make_unique<PlainHost>(screen);
  char* address = tigetstr("cup");
  if (address == nullptr || address == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(curses);
    setModes(STDIN_FILENO, found);
    return std::make_unique<PlainHost>(screen);
  }
  return std::make_unique<TerminalHost>(screen, curses, found);
}

}  // namespace console
