// Bounds on texts from files and from the user before they reach a message, a label or a
// text view. The toolkit lays a line out as a whole: a line of a megabyte takes it minutes,
// and a message box holding one cannot even be closed. These helpers decide how much of
// such a text is shown; the text itself is never changed.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace numarium {

// At most this many characters of a value quoted in a message: enough to recognise it.
inline constexpr qsizetype QuotedValueLength = 80;
// A label shows at most this many characters of a value.
inline constexpr qsizetype LabelTextLength = 300;
// A text view shows at most this many characters of one line, and this many in all.
inline constexpr qsizetype ViewLineLength = 1000;
inline constexpr qsizetype ViewTextLength = 20000;

// The first length characters of text, followed by "…" when there were more. A cut never
// falls between the two halves of a character outside the basic plane.
QString cutText(QStringView text, qsizetype length);

// Characters as the file formats count them: Unicode characters, so "é" (two bytes of
// UTF-8) and a character outside the basic plane (two halves in a QString) are one each.
// Counting stops at atMost: a line of a megabyte is not walked to tell it is long.
qsizetype characterCount(QByteArrayView utf8, qsizetype atMost);
qsizetype characterCount(QStringView text, qsizetype atMost);
// The first count characters of text, never ending between the two halves of a pair.
QStringView firstCharacters(QStringView text, qsizetype count);

// A value as a message quotes it (cut to QuotedValueLength).
inline QString quotedValue(QStringView value) {
    return cutText(value, QuotedValueLength);
}
// A value as a label shows it (cut to LabelTextLength).
inline QString labelText(QStringView value) {
    return cutText(value, LabelTextLength);
}

// Lines as a text view shows them: each line cut to ViewLineLength, and no more lines than
// make up ViewTextLength characters. cut tells whether anything was left out.
struct ViewText {
    QString text;
    bool cut = false;
};
ViewText viewText(const QStringList& lines);

// The same lines with every line longer than ViewLineLength broken into pieces of that
// length, so that a view can show all of it and lays out no line longer than that.
QString brokenIntoViewLines(const QStringList& lines);

} // namespace numarium
