// SPDX-License-Identifier: MIT
#pragma once

#include "link/transfer_types.h"

#include <QDialog>

class LanguageTexts;
class QLabel;
class QProgressBar;

// The modal window shown while the radio is read or written. Its opening
// starts the exchange; the transfer's end closes it. It cannot be closed
// by hand: the exchange ends every transfer itself (Cancel at the
// no-answer question ends a stuck one).
class FrmProgress final : public QDialog
{
    Q_OBJECT
public:
    FrmProgress(TransferMode mode, const LanguageTexts& texts, QWidget* parent = nullptr);

    void setProgressValue(int percent);
    int progressValue() const;
    QString percentText() const;
    // Closes the window at the end of the transfer.
    void finishTransfer();

    void reject() override;

signals:
    void opened();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QProgressBar* bar_;
    QLabel* label_;
    QLabel* percent_;
    bool announced_ = false;
    bool finished_ = false;
};
