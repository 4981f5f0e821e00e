// SPDX-License-Identifier: MIT
#pragma once

#include "link/transfer_types.h"

#include <QDialog>

class LanguageTexts;
class QLabel;
class QPushButton;
class QProgressBar;

// The modal window shown while the radio is read or written. Its opening
// starts the exchange; the transfer's end closes it. Cancel (or Escape, or
// the close box) does not close it: it asks the transfer to stop, and the
// transfer's end then closes the window.
class ProgressDialog final : public QDialog
{
    Q_OBJECT
public:
    ProgressDialog(TransferMode mode, const LanguageTexts& texts, QWidget* parent = nullptr);

    void setProgressValue(int percent);
    int progressValue() const;
    QString percentText() const;
    QPushButton* cancelButton() const { return cancel_; }
    // Closes the window at the end of the transfer.
    void finishTransfer();

    void reject() override;

signals:
    void opened();
    // Cancel, Escape or the close box; the window stays until the transfer ends.
    void cancelRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QProgressBar* bar_;
    QLabel* label_;
    QLabel* percent_;
    QPushButton* cancel_;
    bool announced_ = false;
    bool finished_ = false;
};
