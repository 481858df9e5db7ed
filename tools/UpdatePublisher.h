// The update-server builder: turns a data folder laid out as the program's own
// (Catalogus, Data, Local, Fotos) and optionally a program file into the folder an update
// server serves: VERSIES.DAT, Fotos.dat, the files under the paths the program asks for,
// and the program with its detached signature. Also makes signing key pairs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace numarium {

struct PublishRequest {
    QString dataFolder;
    QString serverFolder;
    QString version;     // line 4 of VERSIES.DAT: the program version on offer
    QString programFile; // empty: no program on offer
    QString secretKeyFile;
};

struct PublishReport {
    bool ok = true;
    QStringList messages;
};

PublishReport publishUpdates(const PublishRequest& request);

// Writes base.pub (hex public key, the build's NUMARIUM_UPDATE_PUBLIC_KEY) and base.key
// (hex secret key, readable by its owner only).
PublishReport makeKeyPair(const QString& base);

} // namespace numarium
