// The coin editor: the one dialog through which coins enter the open collection (from the
// catalogue or entered by hand) and through which a collection coin is changed. What is
// written, and how the collection's figures follow, is decided by CoinEditorSave.
#pragma once

#include "catalogue/CatalogueCoin.h"
#include "collection/CoinFieldCheck.h"
#include "collection/CollectionCoin.h"
#include "windows/program/Program.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace numarium {

class PhotoView;
class MainWindowLink;
class TForm2;

class TFormMuntBijvoegen final : public QDialog {
    Q_OBJECT
public:
    // The mode is program.editorMode: "BIJVOEGEN", "NIEUW" or "EDIT".
    TFormMuntBijvoegen(Program& program, MainWindowLink& mainWindow, TForm2& collectionWindow,
                       QWidget* parent = nullptr);
    ~TFormMuntBijvoegen() override;

    // One of the three photos of the coin: the file chosen for it, and whether its
    // picture is shown (a photo whose file is gone keeps its path but shows nothing).
    struct PhotoSlot {
        QString path;
        bool present = false;
    };

    // Fills every field for the mode; runs each time the dialog is shown.
    void FormShow();
    // In "BIJVOEGEN" mode the catalogue value follows the grade.
    void ComboBoxKwaliteitChange();
    // Writes the coin(s) and closes; a field the file cannot hold or a failed save keeps
    // the dialog open with everything as typed.
    void BitBtnOKClick();
    void BitBtnCancelClick();
    void BitBtnFotoToevoegenClick();
    void BitBtnFotoVerwijderenClick();
    void Image1Click() { imageClick(1); }
    void Image2Click() { imageClick(2); }
    void Image3Click() { imageClick(3); }
    void SpeedButton1Click();

    bool editing() const { return m_mode == u"EDIT"; }
    bool addingFromCatalogue() const { return m_mode == u"BIJVOEGEN"; }
    const PhotoSlot& photoSlot(int slot) const { return m_slots.at(std::size_t(slot - 1)); }
    int selectedSlot() const { return m_selectedSlot; }
    // The coin as the fields hold it now.
    CollectionCoin coinFromFields() const;

    QLabel* LabelEigenaar = nullptr;
    QLabel* LabelOmschrijving = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetAlgemeen = nullptr;
    QWidget* TabSheetOorsprong = nullptr;
    QWidget* TabSheetFotos = nullptr;

    QLabel* LabelMuntLand = nullptr;
    QLineEdit* EditMuntLand = nullptr;
    QLabel* LabelMuntCode = nullptr;
    QLineEdit* EditMuntCode = nullptr;
    QLabel* LabelNietWijzigen = nullptr;
    QLabel* LabelMuntOmschrijving = nullptr;
    QLineEdit* EditMuntOmschrijving = nullptr;
    QLabel* LabelMuntVaria = nullptr;
    QLineEdit* EditMuntVaria = nullptr;
    QLabel* LabelMuntNomWaarde = nullptr;
    QLineEdit* EditMuntNomWaarde = nullptr;
    QLabel* LabelMuntJaar = nullptr;
    QLineEdit* EditMuntJaar = nullptr;
    QLabel* LabelMuntDiameter = nullptr;
    QLineEdit* EditMuntDiameter = nullptr;
    QLabel* LabelMuntGewicht = nullptr;
    QLineEdit* EditMuntGewicht = nullptr;
    QLabel* LabelMuntMetaal = nullptr;
    QLineEdit* EditMuntMetaal = nullptr;
    QLabel* LabelMuntRand = nullptr;
    QLineEdit* EditMuntRand = nullptr;
    QLabel* LabelKwaliteit = nullptr;
    QComboBox* ComboBoxKwaliteit = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* LabelKwaliteitExtra = nullptr;
    QLineEdit* EditKwaliteitExtra = nullptr;
    QLabel* LabelCatalogusWaarde = nullptr;
    QLineEdit* EditCatalogusWaarde = nullptr;
    QLabel* LabelCurrency = nullptr;
    QLabel* LabelAankoopPrijs = nullptr;
    QLineEdit* EditAankoopPrijs = nullptr;
    QLabel* LabelAantalMunten = nullptr;
    QLineEdit* EditAantalMunten = nullptr;
    QLabel* LabelAantalNota = nullptr;
    QCheckBox* CheckBoxCatalogusWaarde = nullptr;

    QLabel* LabelOorsprong = nullptr;
    QLineEdit* EditOorsprong = nullptr;
    QLabel* LabelMeerInfo = nullptr;
    QPlainTextEdit* MemoInfo = nullptr;

    QFrame* PanelFotos = nullptr;
    PhotoView* Image1 = nullptr;
    PhotoView* Image2 = nullptr;
    PhotoView* Image3 = nullptr;
    QPushButton* BitBtnFotoToevoegen = nullptr;
    QPushButton* BitBtnFotoVerwijderen = nullptr;

    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();       // MuntBijvoegenForm.cpp
    void connectHandlers(); // MuntBijvoegenForm.cpp
    void setCaptions();     // MuntBijvoegenForm.cpp
    QString Vertaal(const QString& dutch) { return m_program.Vertaal(dutch); }
    void fillFromCatalogue();
    void fillFromCollectionCoin();
    // The catalogue coin a collection coin was taken from, read from its catalogue file.
    std::optional<CatalogueCoin> catalogueCoinOf(const CollectionCoin& coin) const;
    void imageClick(int slot);
    void selectSlot(int slot);
    PhotoView* image(int slot) const;
    // Puts the picture of a file into a slot; false when the file is no readable picture.
    bool showPhoto(int slot, const QString& path);
    // The path to store for a chosen photo: relative to the collection when the user lets
    // it be copied into the collection's photo folder, otherwise as chosen.
    QString keptPhotoPath(const QString& chosen);
    void clearPhoto(int slot);
    // Shows the control that holds a refused field, so the user sees what to change.
    void showField(const CoinFieldProblem& problem);
    void saveNew();
    void saveEdit();
    QString gradeText() const;

    Program& m_program;
    MainWindowLink& m_form1;
    TForm2& m_form2;
    QString m_mode;
    std::array<PhotoSlot, 3> m_slots;
    int m_selectedSlot = 0;
    // In "EDIT" mode: the grade as stored, kept when the list has no entry for it.
    QString m_storedGrade;
    // While editing: the catalogue coin the edited coin came from (none for a coin of one's
    // own, or one its catalogue no longer holds), and the value last put in the field.
    std::optional<CatalogueCoin> m_valueSource;
    QString m_shownValue;
    // The coin as stored when editing: fields shown translated go back as they were.
    CollectionCoin m_storedCoin;
};

} // namespace numarium
