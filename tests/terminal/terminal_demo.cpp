// A small program on the console library for the terminal tests: frame glyphs, colours,
// blink, and a line question whose answer it shows.
#include <string>

#include "console/dialects/write_console.hpp"
#include "console/host/program.hpp"

// Paints a fixed page of frame glyphs and colour pairs, reads one line, shows it again and waits
// for Enter before ending normally. The terminal tests search for these exact texts, colours and
// rows, so a change here has to be made there too.
int main() {
  return console::runProgram("terminal_demo", console::Screen::height,
                             [](console::Screen& screen, console::Host& host) {
                               console::WriteConsole con(screen, host);
                               screen.setForeground(14);
                               con.setBackground(1);
                               con.clear();
                               con.writeLine("╔══╤══╗ ┌──┬──┐ µ Ω ░");
                               con.writeLine("╚══╧══╝ └──┴──┘");
                               screen.setForeground(4);
                               screen.setBackground(6);
                               con.writeLine("red on brown");
                               // Adding 16 to a foreground number makes it blink; 12 alone is
                               // steady light red.
                               screen.setForeground(12 + 16);
                               screen.setBackground(3);
                               con.writeLine("blinking light red on cyan");
                               screen.setForeground(15);
                               screen.setBackground(1);
                               con.write("Type: ");
                               std::string line = con.readLine();
                               // The brackets show exactly where the answer begins and ends.
                               con.writeLine("[" + line + "]");
                               con.write("Enter to end: ");
                               // Keeps the page up until the tests have read it.
                               con.waitEnter();
                               return console::Ending::Normal;
                             });
}
