// Addresses of the web searches and pages, and starting the browser without a shell.
#include "WebLinks.h"

#include "BuildConfig.h"
#include "core/Errors.h"
#include "core/ProcessRunner.h"
#include "core/Prompter.h"
#include "core/Translatable.h"

#include <QUrl>

namespace numarium {

namespace {
QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

WebAddresses WebAddresses::fromBuild() {
    return {QString::fromUtf8(build::MakerSiteAddress),
            QString::fromUtf8(build::SearchEngineAddress), QString::fromUtf8(build::BlogAddress),
            QString::fromUtf8(build::SovereignSiteAddress)};
}

WebLinks::WebLinks(ProcessRunner& runner, Prompter& prompter, Translator translate,
                   WebAddresses addresses)
    : m_runner(runner), m_prompter(prompter), m_translate(std::move(translate)),
      m_addresses(std::move(addresses)) {}

bool WebLinks::Browseto(const QString& url) {
    if (m_browserPath.isEmpty()) {
        m_prompter.information(
            translated(m_translate, NL(u"Gelieve in de instellingen een browser te kiezen.")));
        return false;
    }
    // The program and the address are separate items: nothing in the address can change
    // which program runs or what else it does.
    QString reason;
    if (!m_runner.startDetached(m_browserPath, {url}, &reason)) {
        QString message =
            withColon(m_translate, u"Kan het programma niet starten"_qs) + u' ' + m_browserPath;
        if (!reason.isEmpty()) {
            message += u'\r' + reason;
        }
        throw FileError(message);
    }
    return true;
}

QString WebLinks::searchTerm(const QString& nominalValue) {
    const QStringList words = nominalValue.split(u' ');
    QStringList parts;
    parts.reserve(words.size());
    for (const QString& word : words) {
        parts.append(encoded(word));
    }
    return parts.join(u'+');
}

QString WebLinks::makerSearchAddress(const CatalogueCoin& coin) const {
    return m_addresses.makerSite + u"/nl/fts.php?criteria="_qs +
           searchTerm(coin.type.nominalValue) + u'+' + encoded(coin.year) + u"&x=15&y=12"_qs;
}

QString WebLinks::searchEngineAddress(const CatalogueCoin& coin) const {
    return m_addresses.searchEngine + u"/search?q=%22"_qs + searchTerm(coin.type.nominalValue) +
           u"%22+"_qs + encoded(coin.year) + u"+ebay&btnG=Search&hl=en"_qs;
}

QString WebLinks::sovereignPage(const CatalogueCoin& coin) {
    if (coin.type.description == u"Sovereign, Victoria, Young head, St. George") {
        return u"sovereignyhstgeorge.html"_qs;
    }
    // Compared as text: for four-digit years, 1838 to 1887.
    if (QString::compare(coin.year, u"1837"_qs) > 0 &&
        QString::compare(coin.year, u"1888"_qs) < 0) {
        return u"victoriashield.html"_qs;
    }
    return u"sovereign.html"_qs;
}

QString WebLinks::sovereignAddress(const CatalogueCoin& coin) const {
    return m_addresses.sovereignSite + encoded(coin.year) + sovereignPage(coin);
}

bool WebLinks::sovereignSearchOffered(const CatalogueCoin& coin) {
    return coin.type.nominalValue == u"Sovereign";
}

QString WebLinks::donationAddress(const QString& languageCode) const {
    if (languageCode == u"NL") {
        return m_addresses.makerSite + u"/nl/shop/numarium/3875349a8a0b5a505.php"_qs;
    }
    return m_addresses.makerSite + u"/en/shop/numarium/3875349a89127e201.php"_qs;
}

QString WebLinks::makerSearchCaption() const {
    return translated(m_translate, NL(u"Zoeken bij ")) + QString::fromUtf8(build::MakerSiteName);
}

QString WebLinks::sovereignSearchCaption() {
    return u"Search at "_qs + QString::fromUtf8(build::SovereignSiteName);
}

} // namespace numarium
