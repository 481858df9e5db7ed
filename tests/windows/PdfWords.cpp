#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace numtest {

namespace {

QString unescaped(QString text) {
    text.replace(u"&lt;"_qs, u"<"_qs);
    text.replace(u"&gt;"_qs, u">"_qs);
    text.replace(u"&quot;"_qs, u"\""_qs);
    text.replace(u"&apos;"_qs, u"'"_qs);
    text.replace(u"&#39;"_qs, u"'"_qs);
    text.replace(u"&amp;"_qs, u"&"_qs);
    return text;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfWords::PdfWords(const QString& pdfPath) {
    const QString html = run(u"pdftotext"_qs, {u"-bbox"_qs, pdfPath, u"-"_qs});
    static const QRegularExpression page(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"_qs);
    static const QRegularExpression word(
        u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"_qs);
    static const QRegularExpression any(page.pattern() + u'|' + word.pattern());
    for (auto it = any.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++m_pageCount;
            m_pageWidth = m.captured(1).toDouble();
            m_pageHeight = m.captured(2).toDouble();
            continue;
        }
        PdfWord w;
        w.page = m_pageCount - 1;
        w.xMin = m.captured(3).toDouble();
        w.yMin = m.captured(4).toDouble();
        w.xMax = m.captured(5).toDouble();
        w.yMax = m.captured(6).toDouble();
        w.text = unescaped(m.captured(7));
        m_words.append(w);
    }
}

QList<PdfWord> PdfWords::pageWords(int page) const {
    QList<PdfWord> out;
    for (const PdfWord& w : m_words) {
        if (w.page == page) {
            out.append(w);
        }
    }
    return out;
}

PdfWord PdfWords::find(const QString& text, int page) const {
    for (const PdfWord& w : m_words) {
        if (w.text == text && (page < 0 || w.page == page)) {
            return w;
        }
    }
    PdfWord none;
    none.page = -1;
    return none;
}

QStringList PdfWords::lines(int page) const {
    QList<PdfWord> words = pageWords(page);
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    QList<QList<PdfWord>> rows;
    for (const PdfWord& w : words) {
        if (rows.isEmpty() || w.yMin - rows.last().first().yMin > 1.0) {
            rows.append(QList<PdfWord>());
        }
        rows.last().append(w);
    }
    QStringList out;
    for (QList<PdfWord>& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const PdfWord& w : row) {
            texts << w.text;
        }
        out << texts.join(u' ');
    }
    return out;
}

QStringList PdfWords::allLines() const {
    QStringList out;
    for (int page = 0; page < m_pageCount; ++page) {
        out << lines(page);
    }
    return out;
}

int PdfWords::imageCount(const QString& pdfPath) {
    const QString list = run(u"pdfimages"_qs, {u"-list"_qs, pdfPath});
    if (list.isEmpty()) {
        return -1;
    }
    // Two heading lines, then one line per picture.
    return int(std::max<qsizetype>(0, list.split(u'\n', Qt::SkipEmptyParts).size() - 2));
}

} // namespace numtest
