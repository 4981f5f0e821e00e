// SPDX-License-Identifier: MIT
#include "ui/common/user_prompts.h"

#include <QWidget>

namespace
{

class PromptsHolder final : public QObject
{
public:
    PromptsHolder(QWidget& window, UserPrompts& prompts)
        : QObject(&window)
        , prompts_(prompts)
    {
    }
    UserPrompts& prompts() const { return prompts_; }

private:
    UserPrompts& prompts_;
};

} // namespace

QMessageBox::StandardButton BoxPrompts::ask(QWidget* parent, const Prompt& prompt)
{
    QMessageBox box(prompt.icon, prompt.title, prompt.text, prompt.buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QObject* usePrompts(QWidget& window, UserPrompts& prompts)
{
    return new PromptsHolder(window, prompts);
}

UserPrompts& promptsFor(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QObjectList& children = widget->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (const auto* holder = dynamic_cast<const PromptsHolder*>(*child))
                return holder->prompts();
        }
    }
    // Holds nothing: one for the whole program is as good as one per box.
    static BoxPrompts boxes;
    return boxes;
}
