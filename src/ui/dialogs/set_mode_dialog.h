// SPDX-License-Identifier: MIT
#pragma once

#include "model/option_controls.h"
#include "model/option_data.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class Document;
class FilteredLineEdit;
class LanguageTexts;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// The set-mode options dialog. Every control writes into a working copy at
// once; OK (or Enter) copies it into the document, Cancel reverts every control to the
// document's values and keeps the dialog open, the close box (and Escape)
// drops the changes.
class SetModeDialog final : public QDialog
{
    Q_OBJECT
public:
    SetModeDialog(Document& document, const LanguageTexts& texts, QWidget* parent = nullptr);
    ~SetModeDialog() override;

    const OptionData& optionEdit() const { return optionEdit_; }
    // Gives the focus to the control that edits the field, scrolled into
    // view; false when no control of this dialog edits it.
    bool focusOption(OptionField field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoundList {
        QComboBox* combo;
        OptionField field;
    };
    struct PKeyWidgets {
        QComboBox* mode;
        QComboBox* menu;
        QComboBox* channel;
    };

    QComboBox* addList(QVBoxLayout* column, const OptionListControl& control);
    QCheckBox* addCheck(QVBoxLayout* column, const OptionCheckControl& control);
    QComboBox* makeCombo(int number, const ItemList& items);
    QGroupBox* makeLtrkFrame();
    QGroupBox* makePasswordFrame();
    QGroupBox* makePagerFrame();
    QGroupBox* makePKeyFrame();
    void makeVfoScan(QVBoxLayout* column);

    void onPick(QComboBox* combo, const std::function<void(int)>& handler);
    void alignColumnWidths();
    void loadValues();
    void pagerPicked(QComboBox* combo, OptionField own, OptionField partner, int position);
    void pKeyModePicked(const PKeyWidgets& key, OptionField field, int position);
    void openDtmfDialog();
    void commit();
    QWidget* controlOf(OptionField field) const;

    Document& document_;
    const LanguageTexts& texts_;
    OptionData optionEdit_;
    bool loaded_ = false;

    std::vector<BoundList> positionLists_;
    std::vector<std::pair<QCheckBox*, OptionField>> checks_;
    std::vector<BoundList> pagerLists_;
    QComboBox* vfoScan_ = nullptr;
    std::array<PKeyWidgets, 4> pKeys_ {};
    FilteredLineEdit* password_ = nullptr;
    FilteredLineEdit* cwId_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
