// SPDX-License-Identifier: MIT
#include "ui/commands/document_history.h"

#include "model/document.h"

#include <QUndoCommand>

// One change: the content before and after it.
class DocumentHistory::Step final : public QUndoCommand
{
public:
    Step(DocumentHistory& history, const QString& text, DocumentContent before,
        DocumentContent after)
        : QUndoCommand(text)
        , history_(history)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

    // Puts the before content back and, when the step carries row choices, asks for the rows the
    // channels stood in before it.
    void undo() override
    {
        history_.restore(before_);
        if (choices_)
            emit history_.rowsToChoose(choices_->first);
    }
    void redo() override
    {
        // The change itself has already been made when the step is pushed.
        if (applied_) {
            history_.restore(after_);
            if (choices_)
                emit history_.rowsToChoose(choices_->second);
        }
        applied_ = true;
    }
    // Set after the step is pushed, through setLastStepChoices.
    void setChoices(RowChoice before, RowChoice after)
    {
        choices_.emplace(std::move(before), std::move(after));
    }

private:
    DocumentHistory& history_;
    DocumentContent before_;
    DocumentContent after_;
    std::optional<std::pair<RowChoice, RowChoice>> choices_;
    bool applied_ = false;
};

DocumentHistory::DocumentHistory(Document& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    stack_.setUndoLimit(kStepLimit);
}

void DocumentHistory::restore(const DocumentContent& content)
{
    // The change is measured before the document is overwritten; afterwards the difference could
    // no longer be seen.
    const DocumentChange change = changeBetween(documentContent(document_), content);
    restoreDocumentContent(document_, content);
    emit documentRestored();
    emit changed(change);
}

void DocumentHistory::startFresh()
{
    // Clearing the stack drops every step, and the views are told the whole document changed.
    stack_.clear();
    emit changed(DocumentChange::wholeDocument());
}

// Only the outermost recording takes the before content; nested ones only raise the depth.
DocumentHistory::Recording::Recording(DocumentHistory& history)
    : history_(history)
    , outermost_(history.depth_ == 0)
{
    ++history_.depth_;
    if (outermost_)
        before_ = documentContent(history_.document_);
}

DocumentHistory::Recording::~Recording()
{
    // The depth drops here, so it also drops when the change throws; finish() is then never called
    // and no step is made.
    --history_.depth_;
}

void DocumentHistory::Recording::finish(const QString& text)
{
    if (!outermost_)
        return;
    DocumentContent after = documentContent(history_.document_);
    // Unchanged content makes neither a step nor a changed() signal.
    if (after == before_)
        return;
    const DocumentChange change = changeBetween(before_, after);
    // push() calls Step::redo(), which only marks the step applied since the change is already
    // made.
    history_.stack_.push(new Step(history_, text, std::move(before_), std::move(after)));
    emit history_.changed(change);
}

void DocumentHistory::setLastStepChoices(RowChoice before, RowChoice after)
{
    // The step just made sits below the stack's index; at index 0 there is none. Every command
    // this class pushes is a Step, which the cast relies on.
    if (stack_.index() > 0)
        static_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(stack_.index() - 1)))
            ->setChoices(std::move(before), std::move(after));
}
