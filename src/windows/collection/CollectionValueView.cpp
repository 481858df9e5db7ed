#include "CollectionValueView.h"

#include "core/Numbers.h"
#include "modules/charts/BarChart.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramModules.h"
#include "windows/widgets/SelectableLabel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace numarium {

namespace {

QString money(double amount, const QString& currency) {
    return formatMoneyGrouped(amount) + u' ' + currency;
}

// The largest groups as they are, the rest summed as one, so a chart stays readable.
QList<ValueGroup> shortened(const QList<ValueGroup>& groups, const QString& othersText) {
    if (groups.size() <= CollectionValueView::MaxBars) {
        return groups;
    }
    QList<ValueGroup> out = groups.first(CollectionValueView::MaxBars - 1);
    ValueGroup others{othersText, 0, 0, 0, QString()};
    for (qsizetype i = CollectionValueView::MaxBars - 1; i < groups.size(); ++i) {
        others.coins += groups.at(i).coins;
        others.catalogueValue += groups.at(i).catalogueValue;
        others.purchasePrice += groups.at(i).purchasePrice;
    }
    out.append(others);
    return out;
}

} // namespace

CollectionValueView::CollectionValueView(Program& program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    setObjectName(u"CollectionValueView"_qs);
    auto* layout = new QVBoxLayout(this);
    auto* totals = new QFormLayout();
    const auto line = [&](QLabel*& caption, const QString& captionName, QLabel*& value,
                          const QString& valueName) {
        caption = new QLabel(this);
        caption->setObjectName(captionName);
        value = new SelectableLabel(this);
        value->setObjectName(valueName);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(value);
        totals->addRow(caption, value);
    };
    line(LabelCatalogusWaarde1, u"LabelCatalogusWaarde1"_qs, LabelCatalogusWaarde2,
         u"LabelCatalogusWaarde2"_qs);
    line(LabelAankoopprijs1, u"LabelAankoopprijs1"_qs, LabelAankoopprijs2,
         u"LabelAankoopprijs2"_qs);
    line(LabelVerschil1, u"LabelVerschil1"_qs, LabelVerschil2, u"LabelVerschil2"_qs);
    LabelOntbrekend = new QLabel(this);
    LabelOntbrekend->setObjectName(u"LabelOntbrekend"_qs);
    LabelOntbrekend->setWordWrap(true);
    totals->addRow(LabelOntbrekend);
    layout->addLayout(totals);

    QString error;
    ChartLand = makeBarChart(this, &error);
    if (ChartLand != nullptr) {
        ChartLand->setObjectName(u"ChartLand"_qs);
        ChartKwaliteit = makeBarChart(this, &error);
        ChartKwaliteit->setObjectName(u"ChartKwaliteit"_qs);
        layout->addWidget(ChartLand, 1);
        layout->addWidget(ChartKwaliteit, 1);
    } else {
        // The figures above still stand; only the pictures of them are missing.
        LabelGrafieken =
            new QLabel(m_program.withColon(u"Grafieken niet beschikbaar"_qs) + u' ' + error, this);
        LabelGrafieken->setObjectName(u"LabelGrafieken"_qs);
        LabelGrafieken->setWordWrap(true);
        layout->addWidget(LabelGrafieken);
        layout->addStretch(1);
    }
}

BarChartData CollectionValueView::chartData(const QList<ValueGroup>& groups,
                                            const QString& currency, const QString& othersText) {
    BarChartData data;
    for (const ValueGroup& group : shortened(groups, othersText)) {
        data.categories << group.name;
        data.shortCategories << group.shortName;
        data.first << group.catalogueValue;
        data.second << group.purchasePrice;
        data.amountTexts << money(group.catalogueValue, currency) + u" / "_qs +
                                money(group.purchasePrice, currency);
    }
    return data;
}

void CollectionValueView::fillChart(BarChart* chart, const QString& title,
                                    const QList<ValueGroup>& groups, const QString& currency) {
    if (chart == nullptr) {
        return;
    }
    BarChartData data = chartData(groups, currency, m_program.Vertaal(u"Overige"_qs));
    data.title = title;
    data.firstName = m_program.Vertaal(u"Catalogus Waarde"_qs);
    data.secondName = m_program.Vertaal(u"Aankoopprijs"_qs);
    chart->setData(data);
}

void CollectionValueView::showValue(const QString& path, const QString& currency) {
    LabelCatalogusWaarde1->setText(m_program.withColon(u"Totale cataloguswaarde"_qs));
    LabelAankoopprijs1->setText(m_program.withColon(u"Totale aankoopprijs"_qs));
    LabelVerschil1->setText(m_program.withColon(u"Verschil"_qs));
    QString error;
    m_value = path.isEmpty()
                  ? std::nullopt
                  : CollectionValue::of(
                        path, [this](const QString& t) { return m_program.Vertaal(t); }, &error);
    const CollectionValue value = m_value.value_or(CollectionValue());
    LabelCatalogusWaarde2->setText(money(value.catalogueTotal, currency));
    LabelAankoopprijs2->setText(money(value.purchaseTotal, currency));
    LabelVerschil2->setText(money(value.difference(), currency));
    QStringList missing;
    if (!error.isEmpty()) {
        missing << error;
    }
    if (value.purchaseMissing > 0) {
        missing << m_program.withColon(u"Munten zonder aankoopprijs (niet meegeteld)"_qs) + u' ' +
                       QString::number(value.purchaseMissing);
    }
    if (value.catalogueMissing > 0) {
        missing << m_program.withColon(u"Munten zonder cataloguswaarde (niet meegeteld)"_qs) +
                       u' ' + QString::number(value.catalogueMissing);
    }
    LabelOntbrekend->setText(missing.join(u'\n'));
    fillChart(ChartLand, m_program.Vertaal(u"Waarde per land"_qs), value.byCountry, currency);
    fillChart(ChartKwaliteit, m_program.Vertaal(u"Waarde per kwaliteit"_qs), value.byGrade,
              currency);
    // Each chart's share of the height follows its number of bars: twelve grades need more
    // room than three countries.
    if (auto* column = qobject_cast<QBoxLayout*>(layout()); column != nullptr && ChartLand) {
        const auto bars = [](const QList<ValueGroup>& groups) {
            return int(std::min<qsizetype>(groups.size(), MaxBars)) + 3;
        };
        column->setStretchFactor(ChartLand, bars(value.byCountry));
        column->setStretchFactor(ChartKwaliteit, bars(value.byGrade));
    }
}

} // namespace numarium
