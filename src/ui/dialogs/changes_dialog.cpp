// SPDX-License-Identifier: MIT
#include "ui/dialogs/changes_dialog.h"

#include "files/backup_store.h"
#include "files/program_context.h"
#include "files/write_baseline.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kTitleBeforeWrite = 10216;
constexpr int kComparedWith = 10217;
constexpr int kComparedWithWrite = 10445;
constexpr int kNoEarlierRead = 10218;
constexpr int kNothingChanges = 10219;
constexpr int kVerifyBox = 10220;
constexpr int kWriteButton = 10221;
constexpr int kChannelHeader = 10222;
constexpr int kFieldHeader = 10223;
constexpr int kBeforeHeader = 10224;
constexpr int kAfterHeader = 10225;
constexpr int kAddedWord = 10226;
constexpr int kRemovedWord = 10227;
constexpr int kChangedWord = 10228;
constexpr int kBankWord = 10229;
constexpr int kOptionWord = 10230;
constexpr int kShowNextTime = 10231;
constexpr int kMemberWord = 10242;
constexpr int kCloseButton = 10213;
constexpr int kMinimumWidth = 560;
constexpr int kMinimumHeight = 360;

int kindWord(ChannelChangeKind kind)
{
    switch (kind) {
    case ChannelChangeKind::Added:
        return kAddedWord;
    case ChannelChangeKind::Removed:
        return kRemovedWord;
    case ChannelChangeKind::Changed:
        break;
    }
    return kChangedWord;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ChangesDialog::ChangesDialog(const LanguageTexts& texts, const QString& intro,
    const DocumentChanges& changes, Purpose purpose, QWidget* parent)
    : QDialog(parent)
    , intro_(new QLabel(intro, this))
    , tree_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FrmChanges"));
    setWindowTitle(langText(texts, kTitleBeforeWrite));
    intro_->setWordWrap(true);
    tree_->setObjectName(QStringLiteral("ChangesTree"));
    tree_->setHeaderLabels({ langText(texts, kChannelHeader), langText(texts, kFieldHeader),
        langText(texts, kBeforeHeader), langText(texts, kAfterHeader) });
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->setAccessibleName(langText(texts, kTitleBeforeWrite));
    fill(texts, changes);
    tree_->expandAll();
    for (int column = 0; column < tree_->columnCount(); ++column)
        tree_->resizeColumnToContents(column);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addWidget(tree_, 1);
    auto* buttons = new QDialogButtonBox(this);
    if (purpose == Purpose::BeforeWrite) {
        verify_ = new QCheckBox(langText(texts, kVerifyBox), this);
        verify_->setObjectName(QStringLiteral("CheckVerify"));
        showNextTime_ = new QCheckBox(langText(texts, kShowNextTime), this);
        showNextTime_->setObjectName(QStringLiteral("CheckShowChanges"));
        showNextTime_->setChecked(true);
        layout->addWidget(verify_);
        layout->addWidget(showNextTime_);
        QPushButton* write
            = buttons->addButton(langText(texts, kWriteButton), QDialogButtonBox::AcceptRole);
        write->setObjectName(QStringLiteral("CommandWrite"));
        QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("CommandCancel"));
        cancel->setText(langText(texts, 102));
    } else {
        setWindowTitle(intro.section(QLatin1Char('\n'), 0, 0));
        QPushButton* close
            = buttons->addButton(langText(texts, kCloseButton), QDialogButtonBox::RejectRole);
        close->setObjectName(QStringLiteral("CommandClose"));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    prepareForKeyboard(this);
}

void ChangesDialog::fill(const LanguageTexts& texts, const DocumentChanges& changes)
{
    const QString channelWord = langText(texts, kChannelHeader);
    for (const ChannelChange& channel : changes.channels) {
        auto* item = new QTreeWidgetItem(tree_,
            { channelWord + QLatin1Char(' ') + qs(channel.label),
                langText(texts, kindWord(channel.kind)) });
        for (const FieldChange& field : channel.fields)
            new QTreeWidgetItem(
                item, { QString(), qs(field.label), qs(field.before), qs(field.after) });
    }
    const QString member = langText(texts, kMemberWord);
    for (const BankChange& bank : changes.banks)
        new QTreeWidgetItem(tree_,
            { langText(texts, kBankWord) + QLatin1Char(' ') + QString::number(bank.bank),
                channelWord + QLatin1Char(' ') + qs(bank.label), bank.added ? QString() : member,
                bank.added ? member : QString() });
    for (const FieldChange& option : changes.options)
        new QTreeWidgetItem(tree_,
            { langText(texts, kOptionWord), qs(option.label), qs(option.before),
                qs(option.after) });
}

ChangesDialog::WriteChoice ChangesDialog::askBeforeWrite(
    QWidget* parent, ProgramContext& context, const Document& document, bool verify)
{
    const LanguageTexts& texts = context.texts;
    DocumentChanges changes;
    QString intro = langText(texts, kNoEarlierRead);
    if (const auto radioNow = radioBaseline(BackupStore::standardFolder(), document)) {
        changes = compareDocuments(radioNow->document, document, ChangeTexts::fromTexts(texts));
        intro = langText(texts, radioNow->fromWrite ? kComparedWithWrite : kComparedWith)
            + QLatin1Char(' ') + qs(radioNow->madeAt);
        if (changes.empty())
            intro += QLatin1Char('\n') + langText(texts, kNothingChanges);
    }
    ChangesDialog dialog(texts, intro, changes, Purpose::BeforeWrite, parent);
    dialog.verifyBox()->setChecked(verify);
    WriteChoice choice;
    choice.write = dialog.exec() == QDialog::Accepted;
    choice.verify = dialog.verifyBox()->isChecked();
    choice.showNextTime = dialog.showNextTimeBox()->isChecked();
    return choice;
}

void ChangesDialog::showReport(QWidget* parent, const LanguageTexts& texts, const QString& intro,
    const DocumentChanges& changes, const std::vector<int>& blocks)
{
    QString text = intro;
    if (changes.empty() && !blocks.empty()) {
        QStringList addresses;
        for (const int block : blocks)
            addresses << QStringLiteral("0x%1").arg(block, 4, 16, QLatin1Char('0'));
        text += QLatin1Char('\n') + addresses.join(QStringLiteral(", "));
    }
    ChangesDialog dialog(texts, text, changes, Purpose::Show, parent);
    dialog.exec();
}
