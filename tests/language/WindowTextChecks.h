// Checks of the texts a player reads in a window: that each has the room it needs, and that the
// access keys ("&X") of one window are unique.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace tamrix::test {

// Every visible text of window, its widgets' and its tabs', that is cut off: the text (measured
// with its widget's font, wrapped where its widget wraps) needs more than the room its widget
// gives it, or part of that room is hidden by the window's edge or another widget. One line per
// text: widget, text, needed and available size.
std::vector<std::string> TextsCutOff(const QWidget& window);

// Access keys of window (hidden pages included) that more than one control uses: labels with a
// buddy, buttons (their key, whether from the caption or set apart), group boxes and tabs. One
// line per key: the key and the controls' texts.
std::vector<std::string> MnemonicClashes(const QWidget& window);

// What a widget is called in a report: its class, object name and text.
std::string Describe(const QWidget& widget, const QString& text);

}  // namespace tamrix::test
