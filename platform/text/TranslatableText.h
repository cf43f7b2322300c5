// Marks a player's text for the translators in code built without Qt: lupdate finds
// QT_TRANSLATE_NOOP(context, text) by name, and the program translates the text where it shows
// it (GameText or Qt's translate, with the same context). Header only: nothing to link.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
