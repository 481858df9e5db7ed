// Every operation that rewrites a collection file, by name, so that the tests of damaged
// files and of failing saves can run each of them on the same file.
#pragma once

#include "CollectionTestData.h"
#include "FakePrompter.h"
#include "TestFiles.h"
#include "collection/CatalogueReconciler.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionMigration.h"
#include "collection/CollectionScanner.h"
#include "collection/WishList.h"
#include "core/Dictionary.h"

#include <QTest>
#include <functional>
#include <vector>

namespace numtest {

struct CollectionOperation {
    const char* name;
    std::function<numarium::SaveResult(const QString& path)> run;
};

inline numarium::CollectionCoin operationCoin() {
    numarium::CollectionCoin c;
    c.country = u"België"_qs;
    c.catalogueNumber = u"12"_qs;
    c.description = u"Leopold I"_qs;
    c.grade = u"5"_qs;
    c.catalogueValue = u"10,00"_qs;
    c.notes = {u"nota"_qs};
    return c;
}

// Every record number of a file in order, as the collection window would list them.
inline QList<int> numbersIn(const QString& path) {
    QList<int> out;
    numarium::CollectionScanner scanner(path);
    numarium::CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind == numarium::CollectionPiece::Kind::Record) {
            out << piece.number;
        }
    }
    return out;
}

// The first record number of a file, or 1.
inline int firstNumberIn(const QString& path) {
    const QList<int> numbers = numbersIn(path);
    return numbers.isEmpty() ? 1 : numbers.first();
}

// catalogueFolder holds the catalogues the reconciliation operations look at; the
// prompter answers Yes to every question so that those operations write.
inline std::vector<CollectionOperation> collectionOperations(const QString& catalogueFolder,
                                                             FakePrompter& prompter,
                                                             numarium::Dictionary& dictionary) {
    using namespace numarium;
    const auto reconciler = [catalogueFolder, &prompter] {
        return CatalogueReconciler(
            prompter, {}, catalogueFolder,
            [](const QString&, const QString& number) {
                CatalogueCoin c;
                c.catalogueNumber = number;
                c.priceFr = u"99,00"_qs;
                return std::optional<CatalogueCoin>(c);
            },
            1.0);
    };
    return {
        {"AppendCoins",
         [](const QString& p) {
             return CollectionFile(p)
                 .AppendCoins(operationCoin(), 2, u"Belgie.enc"_qs, {u"Belgie.enc"_qs, u"1"_qs}, 0)
                 .result;
         }},
        {"ReplaceCoin",
         [](const QString& p) {
             return CollectionFile(p).ReplaceCoin(firstNumberIn(p), operationCoin());
         }},
        {"RemoveCoin renumbering",
         [](const QString& p) {
             return CollectionFile(p).RemoveCoin(firstNumberIn(p), true).result;
         }},
        {"ReorderCoins",
         [](const QString& p) {
             QList<int> numbers = numbersIn(p);
             std::reverse(numbers.begin(), numbers.end());
             return CollectionFile(p).ReorderCoins(numbers);
         }},
        {"RewriteCollectionHeader",
         [](const QString& p) {
             return CollectionFile(p).RewriteCollectionHeader(u"Els"_qs, u"Goud"_qs, u"$"_qs);
         }},
        {"InsertWishListEntry",
         [](const QString& p) { return WishList(p).InsertWishListEntry(u"Een nieuwe wens"_qs); }},
        {"RewriteWishList",
         [](const QString& p) {
             return WishList(p).RewriteWishList({u"Enige wens"_qs, u"Tweede wens"_qs});
         }},
        {"Convert054",
         [&prompter, &dictionary](const QString& p) {
             prompter.questionAnswers.enqueue(true);
             const MigrationResult r =
                 CollectionMigration(prompter, dictionary).Convert054(p, u"€"_qs, 1.0);
             return r.outcome == MigrationResult::Outcome::Failed ? SaveResult::failure(r.error)
                                                                  : SaveResult();
         }},
        {"Convert060",
         [&prompter, &dictionary](const QString& p) {
             const MigrationResult r = CollectionMigration(prompter, dictionary).Convert060(p);
             return r.outcome == MigrationResult::Outcome::Failed ? SaveResult::failure(r.error)
                                                                  : SaveResult();
         }},
        {"Relink",
         [reconciler](const QString& p) {
             return reconciler().Relink(p, u"Belgie.enc"_qs, u"Frankrijk.enc"_qs);
         }},
        {"Unlink",
         [reconciler](const QString& p) { return reconciler().Unlink(p, u"Belgie.enc"_qs); }},
        {"value pass",
         [reconciler](const QString& p) { return reconciler().ValuePass(p, 1.0).result; }},
        {"Reconcile",
         [reconciler, &prompter](const QString& p) {
             for (int i = 0; i < 8; ++i) {
                 prompter.questionAnswers.enqueue(true);
             }
             return reconciler().Reconcile(p, 1.0).result;
         }},
    };
}

// The catalogues the reconciliation operations compare against: a newer edition than the
// fixtures' stamp, so that the catalogue checks write. False when they cannot be written.
inline bool writeOperationCatalogues(const QString& catalogueFolder) {
    return writeEncodedLines(catalogueFolder + u"/Belgie.enc"_qs,
                             {u"Titel"_qs, u"02-02-2025"_qs}) &&
           writeEncodedLines(catalogueFolder + u"/Frankrijk.enc"_qs, {u"Titel"_qs, u"1"_qs});
}

// One table row per operation, with its index in the column "operation".
inline void addOperationRows(const QString& catalogueFolder, FakePrompter& prompter,
                             numarium::Dictionary& dictionary) {
    QTest::addColumn<int>("operation");
    const auto ops = collectionOperations(catalogueFolder, prompter, dictionary);
    for (int i = 0; i < int(ops.size()); ++i) {
        QTest::addRow("%s", ops[i].name) << i;
    }
}

} // namespace numtest
