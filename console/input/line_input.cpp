/*
 * Reads one line by passing each key to a LineEditor and copying the result to the screen.
 * awaitInput() comes before the first key, and the page is presented after each change and before
 * the text is returned as UTF-8.
 */
#include "console/input/line_input.hpp"

#include "console/format/utf8.hpp"
#include "console/input/keys.hpp"

namespace console {

std::string readLine(Screen& screen, Host& host, size_t limit, bool escapeClears) {
  LineEditor editor(limit, escapeClears);
  host.awaitInput();
  bool typed = false;
  for (;;) {
    // Stays Enter when the input ends after some key, even an ignored one, so the text so far is
    // returned.
    Key key{Key::Enter};
    try {
      key = host.readKey();
    } catch (const SessionEnd& end) {
      // A last line without its line end still answers: the input ends at the next question.
      if (end.reason != SessionEnd::EndOfInput || !typed) throw;
    }
    typed = true;
    switch (editor.handle(key)) {
      case LineEditor::Result::Inserted: screen.put(editor.text().back()); break;
      case LineEditor::Result::Erased:
        for (size_t i = 0; i < editor.erased(); ++i) {
          screen.backspace();
          int row = screen.row(), column = screen.column();
          screen.put(U' ');
          screen.locate(row, column);
        }
        break;
      case LineEditor::Result::Done:
        screen.newLine();
        host.present();
        return encodeUtf8(editor.text());
      case LineEditor::Result::Ignored: continue;
    }
    host.present();
  }
}

}  // namespace console
