// SPDX-License-Identifier: MIT
#include "ui/dialogs/changes_dialog.h"

#include "files/backup_store.h"
#include "files/program_context.h"
#include "files/write_baseline.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"
#include "ui/common/problem_rows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kChangesMinimumWidth = 560;
constexpr int kChangesMinimumHeight = 360;

// Added and Removed map to their own words. The return after the switch covers Changed.
int kindWord(ChannelChangeKind kind)
{
    switch (kind) {
    case ChannelChangeKind::Added:
        return TextId::AddedWord;
    case ChannelChangeKind::Removed:
        return TextId::RemovedWord;
    case ChannelChangeKind::Changed:
        break;
    }
    return TextId::ChangedWord;
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A tree view sizes its rows for one line of text whatever its word wrap:
// this asks for the height the text takes wrapped at its column's width.
class WrappedRowDelegate final : public QStyledItemDelegate
{
public:
    // The delegate is a child of the tree, which deletes it.
    explicit WrappedRowDelegate(QTreeView* tree)
        : QStyledItemDelegate(tree)
        , tree_(tree)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Starts from the normal size hint and only ever raises its height. A focus-frame margin
        // plus 1 is taken off each side of the column's width.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle* style = tree_->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, tree_) + 1;
        int width = tree_->header()->sectionSize(index.column()) - 2 * margin;
        // Column 0 also loses the tree's indentation: one step for a top-level row, two for a
        // child. A 200-pixel section with a margin of 3 and an indentation of 20 leaves 200-6-40 =
        // 154 pixels for a field row.
        if (index.column() == 0)
            width -= tree_->indentation() * (index.parent().isValid() ? 2 : 1);
        // With no room or no text, the plain size is kept.
        if (width <= 0 || item.text.isEmpty())
            return size;
        const QRect text = item.fontMetrics.boundingRect(
            QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, item.text);
        size.setHeight(std::max(size.height(), text.height() + 2 * margin));
        return size;
    }

private:
    QTreeView* tree_;
};

} // namespace

ChangesDialog::ChangesDialog(const LanguageTexts& texts, const QString& intro,
    const DocumentChanges& changes, Purpose purpose, QWidget* parent)
    : QDialog(parent)
    , intro_(new QLabel(intro, this))
    , tree_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FrmChanges"));
    setWindowTitle(langText(texts, TextId::ChangesBeforeWriteTitle));
    intro_->setWordWrap(true);
    tree_->setObjectName(QStringLiteral("ChangesTree"));
    tree_->setHeaderLabels({ langText(texts, TextId::ChangesChannelHeader),
        langText(texts, TextId::ChangesFieldHeader), langText(texts, TextId::ChangesBeforeHeader),
        langText(texts, TextId::ChangesAfterHeader) });
    tree_->setRootIsDecorated(true);
    tree_->setAccessibleName(langText(texts, TextId::ChangesBeforeWriteTitle));
    // Word wrap and the delegate are set up before fill adds rows. expandAll then shows every
    // field row.
    wrapLines();
    fill(texts, changes);
    tree_->expandAll();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addWidget(tree_, 1);
    auto* buttons = new QDialogButtonBox(this);
    // Only the before-write form has the check boxes and Write. In the other form verify_,
    // showNextTime_ and write_ stay null, and the title becomes the intro's first line.
    if (purpose == Purpose::BeforeWrite) {
        verify_ = new QCheckBox(langText(texts, TextId::VerifyWriteBox), this);
        verify_->setObjectName(QStringLiteral("CheckVerify"));
        showNextTime_ = new QCheckBox(langText(texts, TextId::ShowChangesEveryWrite), this);
        showNextTime_->setObjectName(QStringLiteral("CheckShowChanges"));
        showNextTime_->setChecked(true);
        layout->addWidget(verify_);
        layout->addWidget(showNextTime_);
        write_ = buttons->addButton(
            langText(texts, TextId::WriteButton), QDialogButtonBox::AcceptRole);
        write_->setObjectName(QStringLiteral("CommandWrite"));
        QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("CommandCancel"));
        cancel->setText(langText(texts, TextId::Cancel));
    } else {
        setWindowTitle(intro.section(QLatin1Char('\n'), 0, 0));
        QPushButton* close
            = buttons->addButton(langText(texts, TextId::Close), QDialogButtonBox::RejectRole);
        close->setObjectName(QStringLiteral("CommandClose"));
    }
    // Write has the accept role. Cancel and Close both reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumSize(kChangesMinimumWidth, kChangesMinimumHeight);
    prepareForKeyboard(this);
}

void ChangesDialog::wrapLines()
{
    // The columns share the window's width and long values wrap, so the
    // list never scrolls sideways; the rows grow to their wrapped text.
    tree_->setWordWrap(true);
    tree_->setUniformRowHeights(false);
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setItemDelegate(new WrappedRowDelegate(tree_));
    QHeaderView* header = tree_->header();
    header->setStretchLastSection(false);
    // Every column stretches, except column 0, which fits its contents.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A row's height follows its columns' widths only when laid out anew.
    auto* relayout = new QTimer(tree_);
    // A drag fires many sectionResized signals. Each one restarts the single-shot timer, so the
    // rows are laid out once when the burst ends.
    relayout->setSingleShot(true);
    connect(relayout, &QTimer::timeout, tree_, &QTreeView::doItemsLayout);
    connect(header, &QHeaderView::sectionResized, relayout, qOverload<>(&QTimer::start));
}

void ChangesDialog::fill(const LanguageTexts& texts, const DocumentChanges& changes)
{
    const QString channelWord = langText(texts, TextId::ChangesChannelHeader);
    // Each channel becomes a top-level row with its label and kind. Each of its fields becomes a
    // child row with an empty first column.
    for (const ChannelChange& channel : changes.channels) {
        auto* item = new QTreeWidgetItem(tree_,
            { channelWord + QLatin1Char(' ') + fromStd(channel.label),
                langText(texts, kindWord(channel.kind)) });
        for (const FieldChange& field : channel.fields)
            new QTreeWidgetItem(item,
                { QString(), fromStd(field.label), fromStd(field.before), fromStd(field.after) });
    }
    const QString member = langText(texts, TextId::MemberWord);
    // A bank row puts the member word in the Before column when the channel left the bank, and in
    // the After column when it joined.
    for (const BankChange& bank : changes.banks)
        new QTreeWidgetItem(tree_,
            { langText(texts, TextId::BankWord) + QLatin1Char(' ') + QString::number(bank.bank),
                channelWord + QLatin1Char(' ') + fromStd(bank.label),
                bank.added ? QString() : member, bank.added ? member : QString() });
    for (const FieldChange& option : changes.options)
        new QTreeWidgetItem(tree_,
            { langText(texts, TextId::OptionWord), fromStd(option.label), fromStd(option.before),
                fromStd(option.after) });
}

void ChangesDialog::showProblems(const LanguageTexts& texts, std::span<const Problem> problems)
{
    // Runs at most once: a second call finds problems_ already set. An empty list adds nothing.
    if (problems.empty() || problems_ != nullptr)
        return;
    const bool errors = hasErrors(problems);
    auto* intro = new QLabel(
        langText(texts, errors ? TextId::ProblemsBeforeWrite : TextId::NoErrorsBeforeWrite), this);
    intro->setObjectName(QStringLiteral("lblProblems"));
    intro->setWordWrap(true);
    problems_ = new QTreeWidget(this);
    problems_->setObjectName(QStringLiteral("ProblemsTree"));
    problems_->setAccessibleName(plainLangText(texts, TextId::ProblemsTitle));
    prepareProblemList(*problems_, texts);
    for (const Problem& problem : problems)
        problems_->addTopLevelItem(makeProblemItem(problem, texts));
    // The constructor's column layout. Inserting at 0, 1 and 2 puts the problems above the
    // changes, and the problems tree gets the extra height.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(0, intro);
    column->insertWidget(1, problems_, 1);
    QWidget* last = problems_;
    // write_ exists only before a write. When there are errors, Write stays disabled until the
    // accept-errors box is ticked, and unticking disables it again.
    if (errors && write_ != nullptr) {
        acceptErrors_ = new QCheckBox(langText(texts, TextId::AcceptErrors), this);
        acceptErrors_->setObjectName(QStringLiteral("CheckAcceptErrors"));
        column->insertWidget(2, acceptErrors_);
        write_->setEnabled(false);
        connect(acceptErrors_, &QCheckBox::toggled, write_, &QPushButton::setEnabled);
        setTabOrder(problems_, acceptErrors_);
        last = acceptErrors_;
    }
    // Tab reads from the top: the problems, then the changes.
    setTabOrder(last, tree_);
    problems_->setFocus(Qt::OtherFocusReason);
}

ChangesDialog::WriteChoice ChangesDialog::askBeforeWrite(QWidget* parent, ProgramContext& context,
    const Document& document, bool verify, std::span<const Problem> problems, bool showNextTime)
{
    const LanguageTexts& texts = context.texts;
    DocumentChanges changes;
    QString intro = langText(texts, TextId::NoEarlierRead);
    // With no baseline, the intro says there was no earlier read and the change list stays empty.
    // Otherwise the baseline is compared as "before" and the document as "after", and the intro
    // adds when the baseline was made.
    if (const auto radioNow = radioBaseline(BackupStore::standardFolder(), document)) {
        changes = compareDocuments(radioNow->document, document, ChangeTexts::fromTexts(texts));
        intro = langText(texts,
                    radioNow->fromWrite ? TextId::ComparedWithWrite : TextId::ComparedWithRead)
            + QLatin1Char(' ') + fromStd(radioNow->madeAt);
        if (changes.empty())
            intro += QLatin1Char('\n') + langText(texts, TextId::WriteChangesNothing);
    }
    ChangesDialog dialog(texts, intro, changes, Purpose::BeforeWrite, parent);
    dialog.verifyBox()->setChecked(verify);
    // showProblems runs after construction because it inserts into the layout the constructor
    // built.
    dialog.showNextTimeBox()->setChecked(showNextTime);
    dialog.showProblems(texts, problems);
    WriteChoice choice;
    // Write is chosen only on Accepted. The check boxes are read even after Cancel, so the caller
    // gets back their last state.
    choice.write = dialog.exec() == QDialog::Accepted;
    choice.verify = dialog.verifyBox()->isChecked();
    choice.showNextTime = dialog.showNextTimeBox()->isChecked();
    return choice;
}

void ChangesDialog::showReport(QWidget* parent, const LanguageTexts& texts, const QString& intro,
    const DocumentChanges& changes, const std::vector<int>& blocks)
{
    QString text = intro;
    // The block addresses are listed only when no change was found. Each is written as 0x with
    // four zero-padded hex digits: 26 becomes "0x001a".
    if (changes.empty() && !blocks.empty()) {
        QStringList addresses;
        for (const int block : blocks)
            addresses << QStringLiteral("0x%1").arg(block, 4, 16, QLatin1Char('0'));
        text += QLatin1Char('\n') + addresses.join(QStringLiteral(", "));
    }
    // In the show form the window title is this text's first line.
    ChangesDialog dialog(texts, text, changes, Purpose::Show, parent);
    dialog.exec();
}
