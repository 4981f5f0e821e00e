// SPDX-License-Identifier: MIT
#include "ui/dialogs/port_dialog.h"

#include "files/program_context.h"
#include "link/demo_radio.h"
#include "link/transfer_types.h"
#include "model/text_ids.h"
#include "ui/common/accessible_names.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kMinimumListWidth = 260;

} // namespace

PortDialog::PortDialog(ProgramContext& context, PortLister listPorts, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , listPorts_(std::move(listPorts))
    , combo_(new QComboBox(this))
    , label_(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmComSet"));
    caption::setTextId(this, TextId::SerialPortTitle);
    caption::setTextId(label_, TextId::PortLabel);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumWidth(kMinimumListWidth);
    combo_->lineEdit()->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    label_->setBuddy(combo_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setObjectName(QStringLiteral("CommandOK"));
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    caption::setTextId(ok, TextId::Ok);
    caption::setTextId(cancel, TextId::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PortDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label_);
    row->addWidget(combo_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(buttons);
    loadFormCaptions(this, context_.texts);
    nameControlsForAssistiveTools(this);
    prepareForKeyboard(this);

    fill(context_.document.comPortName);
    refreshTimer_.setInterval(kRefreshMilliseconds);
    connect(&refreshTimer_, &QTimer::timeout, this, &PortDialog::refresh);
    connect(this, &QDialog::finished, &refreshTimer_, &QTimer::stop);
    refreshTimer_.start();
}

std::string PortDialog::shownPort() const
{
    const QString text = combo_->currentText().trimmed();
    if (text.isEmpty())
        return {};
    const int index = combo_->findText(text, Qt::MatchExactly);
    if (index >= 0)
        return combo_->itemData(index).toString().toStdString();
    return text.toStdString(); // a typed device path
}

void PortDialog::refresh()
{
    // Someone typing a path or looking through the open list is not
    // interrupted by the list changing under them.
    if ((combo_->lineEdit()->hasFocus() && combo_->lineEdit()->isModified())
        || combo_->view()->isVisible())
        return;
    // What the user typed stays, listed or not; a listed port that has gone
    // falls back to the first entry.
    const bool typed = combo_->findText(combo_->currentText().trimmed(), Qt::MatchExactly) < 0;
    fill(shownPort(), typed);
}

void PortDialog::fill(const std::string& keep, bool keepUnlisted)
{
    combo_->clear();
    const std::vector<PortEntry> system = listPorts_();
    for (const PortEntry& port : choosablePorts(system))
        combo_->addItem(
            QString::fromStdString(portEntryText(port)), QString::fromStdString(port.name));
    const int kept = combo_->findData(QString::fromStdString(keep));
    if (kept >= 0)
        combo_->setCurrentIndex(kept);
    else if (isDevicePath(keep) || (keepUnlisted && !keep.empty()))
        combo_->setEditText(QString::fromStdString(keep));
    else if (!system.empty())
        combo_->setCurrentIndex(0);
    else
        showNoPort(); // the demo radio is never chosen for the user
    combo_->lineEdit()->setModified(false);
}

void PortDialog::showNoPort()
{
    combo_->setCurrentIndex(-1);
    combo_->setEditText(QString());
}

void PortDialog::accept()
{
    Document& document = context_.document;
    const std::string port = shownPort();
    // No port is a choice too: a transfer then says that no port is chosen.
    document.comPortName = port;
    context_.setup.write("comPort", std::to_string(portNumberOf(port)));
    context_.setup.write("comPortName", port);
    QDialog::accept();
}
