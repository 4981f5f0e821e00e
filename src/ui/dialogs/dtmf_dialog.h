// SPDX-License-Identifier: MIT
#pragma once

#include "model/option_data.h"

#include <QDialog>

class FilteredLineEdit;
class LanguageTexts;
class QComboBox;
class QTableWidget;

// The nine DTMF memories and the DTMF mode, delay and speed. Works on the
// set-mode dialog's working copy: OK writes it back, Cancel and the close
// box leave it as it was.
class DtmfDialog final : public QDialog
{
    Q_OBJECT
public:
    DtmfDialog(OptionData& optionEdit, const LanguageTexts& texts, QWidget* parent = nullptr);
    ~DtmfDialog() override;

    // The memory editor laid over the cell being edited; hidden otherwise.
    FilteredLineEdit* cellEditor() const { return editor_; }
    QTableWidget* grid() const { return grid_; }
    // Opens the editor on memory row 0-8.
    void openEditor(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeEditor();
    void commit();

    OptionData& optionEdit_;
    OptionData own_; // edits of the memories land here at once
    int editRow_ = -1;
    QTableWidget* grid_ = nullptr;
    FilteredLineEdit* editor_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* delay_ = nullptr;
    QComboBox* speed_ = nullptr;
};
