// Reads a printed PDF back with poppler: each word with its box in points from the top
// left corner of its page, and the number of pictures the file holds.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace numtest {

struct PdfWord {
    int page = 0; // from 0
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

class PdfWords final {
public:
    // Runs pdftotext -bbox; an unreadable file gives no pages (check pageCount()).
    explicit PdfWords(const QString& pdfPath);

    int pageCount() const { return m_pageCount; }
    double pageHeight() const { return m_pageHeight; }
    double pageWidth() const { return m_pageWidth; }
    const QList<PdfWord>& words() const { return m_words; }
    QList<PdfWord> pageWords(int page) const;
    // The first word with this text, if any (page -1 when there is none).
    PdfWord find(const QString& text, int page = -1) const;
    bool contains(const QString& text) const { return find(text).page >= 0; }
    // The words of one page joined by blanks into lines, top to bottom, left to right; words
    // whose tops lie within a point of each other share a line.
    QStringList lines(int page) const;
    // Every line of every page, in reading order.
    QStringList allLines() const;

    // The number of pictures pdfimages lists for the file (-1 when it cannot be read).
    static int imageCount(const QString& pdfPath);

private:
    QList<PdfWord> m_words;
    int m_pageCount = 0;
    double m_pageHeight = 0;
    double m_pageWidth = 0;
};

} // namespace numtest
