// The collection window's life: creation, its stored bounds and widths, and the recent-file
// entries it shares with the main window.
#include "Collectie.h"

#include "CollectionGridModel.h"
#include "core/Settings.h"
#include "windows/main/MainWindowLink.h"
#include "windows/widgets/ColumnWidths.h"
#include "windows/widgets/FormHelpers.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>

namespace numarium {

TForm2::TForm2(Program& program, MainWindowLink& mainWindow)
    : m_program(program), m_form1(mainWindow) {
    setObjectName(u"Form2"_qs);
    setWindowTitle(u"Haldervin's Coin Collector: "_qs +
                   m_program.Vertaal(u"Geen verzameling geladen"_qs));
    buildMenus();
    buildForm();
    buildTools();
    resize(900, 560);
    connectHandlers();
    // The configuration keeps the first seven widths; Varia is the last, open-ended column.
    const Settings defaults;
    QList<int> widths(defaults.collectionGridColumnWidths.begin(),
                      defaults.collectionGridColumnWidths.end());
    widths << 160;
    StringGrid1->horizontalHeader()->setResizeContentsPrecision(250);
    m_columnWidths = std::make_unique<ColumnWidths>(StringGrid1, widths);
    // The columns are fitted to the rows on screen. A hidden window (at start-up, while the
    // remembered collection loads, it mostly is) is fitted when it shows: its captions are
    // put up then, and that fits the columns to them and to the rows.
    connect(gridModel, &QAbstractItemModel::rowsInserted, this, [this] {
        if (isVisible()) {
            m_columnWidths->fit();
        }
    });
    // Rows in the file's order (a new load) or dragged by hand are sorted by no column.
    StringGrid1->horizontalHeader()->setSortIndicatorShown(true);
    showSortedColumn(-1);
    connect(gridModel, &QAbstractItemModel::modelReset, this, [this] { showSortedColumn(-1); });
    connect(gridModel, &CollectionGridModel::rowDragged, this, [this] { showSortedColumn(-1); });
    // Centred on the desktop until the configuration gives a place of its own.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TForm2::~TForm2() = default;

void TForm2::showSortedColumn(int column) {
    m_sortedColumn = column;
    StringGrid1->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
}

void TForm2::applyWindowSettings(const Settings& s) {
    if (s.collectionWindowBounds.width() > 0 && s.collectionWindowBounds.height() > 0) {
        setGeometry(s.collectionWindowBounds);
    }
    m_columnWidths->apply(s.collectionGridColumnWidths);
}

void TForm2::collectWindowSettings(Settings& s) const {
    // A window that was never on screen has no place of the user's; what the settings
    // held (nothing: centred) stays.
    if (m_shownOnce) {
        s.collectionWindowBounds = geometry();
    }
    m_columnWidths->collect(s.collectionGridColumnWidths);
}

void TForm2::setRecentEntries(const std::array<QString, 3>& recent) {
    collectionFile.showRecent(recent);
}

void TForm2::setStatusText(int panel, const QString& text) {
    if (panel >= 0 && panel < m_statusPanels.size()) {
        m_statusPanels.at(panel)->setText(text);
    }
}

QString TForm2::statusText(int panel) const {
    return panel >= 0 && panel < m_statusPanels.size() ? m_statusPanels.at(panel)->text()
                                                       : QString();
}

} // namespace numarium
