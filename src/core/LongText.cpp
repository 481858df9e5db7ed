#include "LongText.h"

namespace numarium {

namespace {

// Where a cut after length characters really falls: never after the first half of a pair.
qsizetype cutPoint(QStringView text, qsizetype length) {
    if (length <= 0 || length >= text.size()) {
        return std::clamp<qsizetype>(length, 0, text.size());
    }
    return text.at(length - 1).isHighSurrogate() ? length - 1 : length;
}

} // namespace

qsizetype characterCount(QByteArrayView utf8, qsizetype atMost) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < utf8.size() && count < atMost; ++i) {
        // Every character has one byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

qsizetype characterCount(QStringView text, qsizetype atMost) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size() && count < atMost; ++i) {
        if (!text.at(i).isLowSurrogate()) {
            ++count;
        }
    }
    return count;
}

QStringView firstCharacters(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype taken = 0; i < text.size() && taken < count; ++taken) {
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                 ? 2
                 : 1;
    }
    return text.first(i);
}

QString cutText(QStringView text, qsizetype length) {
    if (text.size() <= length) {
        return text.toString();
    }
    return text.first(cutPoint(text, length)).toString() + u'…';
}

ViewText viewText(const QStringList& lines) {
    ViewText out;
    qsizetype room = ViewTextLength;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (room <= 0) {
            out.cut = true;
            break;
        }
        const QString& line = lines.at(i);
        const qsizetype length = std::min(room, ViewLineLength);
        out.cut = out.cut || line.size() > length;
        if (i > 0) {
            out.text += u'\n';
        }
        out.text += cutText(line, length);
        room -= std::min(line.size(), length) + 1;
    }
    return out;
}

QString brokenIntoViewLines(const QStringList& lines) {
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += u'\n';
        }
        QStringView rest(lines.at(i));
        while (rest.size() > ViewLineLength) {
            const qsizetype at = cutPoint(rest, ViewLineLength);
            out += rest.first(at);
            out += u'\n';
            rest = rest.sliced(at);
        }
        out += rest;
    }
    return out;
}

} // namespace numarium
