// The console of QUENDRAL, ORVA and NURIK: print statements with zones and tabs, questions
// ending in "? ", single keys, the bell, date and time, and output channel 1.
#pragma once

#include <string>
#include <string_view>

#include "console/input/host.hpp"
#include "console/printer/channel.hpp"
#include "console/screen/print_target.hpp"
#include "console/screen/screen.hpp"

namespace console {

class PrintConsole : public PrintTarget {
 public:
  static constexpr size_t answerLimit = 255;

  PrintConsole(Screen& screen, Host& host);
  PrintConsole(const PrintConsole&) = delete;  // channel 1 calls back into its console
  PrintConsole& operator=(const PrintConsole&) = delete;

  Screen& screen() { return screen_; }
  Host& host() { return host_; }

  // Foreground 0-31 (+16 blinks); the background stays unless given (8-15 show as 0-7).
  void color(int foreground);
  void color(int foreground, int background);
  void cls();
  // Row and column from 1; a column of 0 keeps the current one.
  void locate(int row, int column = 0);

  // Number question: an empty answer is 0; anything but one number is asked again after
  // "Redo from start" ("Overflow" first when too large).
  float askNumber(std::string_view prompt);
  // Text question: the answer trimmed of blanks; an unquoted comma is asked again.
  std::string askText(std::string_view prompt);
  // Waits for one key and shows nothing.
  Key waitKey();
  void beep();

  std::string date() const;  // "12-23-2026"
  std::string time() const;  // "14:05:09"

  Channel& channel1() { return channel_; }
  // Every value of the program is the program's to reset; this closes channel 1.
  void reset() { channel_.close(); }

  int column() const override { return screen_.column(); }

 protected:
  void put(std::u32string_view text) override;
  void endLine() override { screen_.newLine(); }

 private:
  std::string answer(std::string_view prompt);
  void redo(std::string_view reason = {});

  Screen& screen_;
  Host& host_;
  Channel channel_;
};

// What a number question makes of an answer (exposed for tests).
enum class NumberAnswer { Valid, NotANumber, Overflow };
NumberAnswer parseNumber(std::string_view text, float& value);
// The same, before the answer is rounded to the float that a question keeps.
NumberAnswer parseNumber(std::string_view text, double& value);
// What a text question makes of an answer: false when it must be asked again.
bool parseText(std::string_view text, std::string& value);

}  // namespace console
