// Tavik's console: text written one line below the other, background colours only, reals
// written as width:decimals, numbers read from typed lines, a tone for refusals.
#pragma once

#include <string>
#include <string_view>

#include "console/input/host.hpp"
#include "console/screen/screen.hpp"

namespace console {

class WriteConsole {
 public:
  static constexpr size_t lineLimit = 126;

  // Tavik never sets a foreground: its text shows in the terminal's own.
  WriteConsole(Screen& screen, Host& host) : screen_(screen), host_(host) {
    screen_.useTerminalForeground();
  }

  Screen& screen() { return screen_; }

  // 0 black, 1 blue, 4 red; holds for all later writing and clearing.
  void setBackground(int colour) { screen_.setBackground(colour); }
  void clear() { screen_.clear(); }

  void write(std::string_view text) { screen_.write(text); }
  void writeLine(std::string_view text = {});
  void writeWhole(long long value);
  void writeReal(double value, int width, int decimals);

  // An echoed line: Backspace deletes, Esc clears, at most 126 characters.
  std::string readLine();
  void waitEnter() { readLine(); }
  // The first number on the line, the rest of the line dropped. Blank lines are skipped
  // (the prompt is not repeated); a word that is not a number sounds the tone and is
  // skipped the same way.
  double readReal();
  long long readWhole();

  void tone(int hertz, int milliseconds);

 private:
  template <class Parse>
  auto readNumber(Parse parse);

  Screen& screen_;
  Host& host_;
};

// The first blank-delimited word of a line, empty when the line is blank.
std::string_view firstWord(std::string_view line);
// A real: sign, digits with an optional point and fraction, an optional exponent.
bool parseReal(std::string_view word, double& value);
// A whole number: sign and decimal digits; one beyond the range of a long long reads as the
// largest of its sign.
bool parseWhole(std::string_view word, long long& value);

}  // namespace console
