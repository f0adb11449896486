/*
 * Shows a message box request as a modal QMessageBox over the asking window and turns the button
 * pressed into the request's answer. Icon and buttons are mapped from the request's enums. The
 * same button list then picks the default and escape buttons and maps the pressed button back to
 * an answer. Focus is handed back to the asking window once the box closes.
 */
#include "platform/ui/QtPrompter.h"

#include "platform/ui/AskingWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace
{

QMessageBox::Icon iconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None:
        return QMessageBox::NoIcon;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum; such a box shows no icon.
    return QMessageBox::NoIcon;
}

std::vector<std::pair<QMessageBox::StandardButton, BoxAnswer>> buttonsOf(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok:
        return {{QMessageBox::Ok, BoxAnswer::Ok}};
    case BoxButtons::OkCancel:
        return {{QMessageBox::Ok, BoxAnswer::Ok}, {QMessageBox::Cancel, BoxAnswer::Cancel}};
    case BoxButtons::YesNo:
        return {{QMessageBox::Yes, BoxAnswer::Yes}, {QMessageBox::No, BoxAnswer::No}};
    case BoxButtons::YesNoCancel:
        return {{QMessageBox::Yes, BoxAnswer::Yes},
                {QMessageBox::No, BoxAnswer::No},
                {QMessageBox::Cancel, BoxAnswer::Cancel}};
    case BoxButtons::RetryCancel:
        return {{QMessageBox::Retry, BoxAnswer::Retry}, {QMessageBox::Cancel, BoxAnswer::Cancel}};
    }
    // A button set outside the enum gets a single OK button.
    return {{QMessageBox::Ok, BoxAnswer::Ok}};
}

// What a box closed without a button press answers: its cancelling button, or its last one.
BoxAnswer closedAnswer(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok:
        return BoxAnswer::Ok;
    case BoxButtons::YesNo:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Cancel;
    }
}

} // namespace

BoxAnswer QtPrompter::show(const MessageBoxRequest& box)
{
    const QPointer<QWidget> parent = AskingWindow::current(m_parent);
    QString text = box.text;
    // Line ends are reduced to LF, and with the plain text format nothing in the text is read as
    // markup.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QMessageBox dialog(parent);
    dialog.setWindowTitle(box.title);
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(text);
    dialog.setIcon(iconOf(box.icon));

    const auto buttons = buttonsOf(box.buttons);
    QMessageBox::StandardButtons set;
    for (const auto& [button, answer] : buttons)
        set |= button;
    dialog.setStandardButtons(set);
    // The default is the button whose answer is defaultAnswer, or none if no button has it; Escape
    // presses the button of closedAnswer, e.g. No for YesNo.
    for (const auto& [button, answer] : buttons) {
        if (answer == box.defaultAnswer)
            dialog.setDefaultButton(button);
        if (answer == closedAnswer(box.buttons))
            dialog.setEscapeButton(button);
    }

    dialog.exec();
    AskingWindow::giveBackFocus(parent);
    // When no listed button was clicked, standardButton gives NoButton, which matches no entry.
    const auto pressed = dialog.standardButton(dialog.clickedButton());
    for (const auto& [button, answer] : buttons) {
        if (button == pressed)
            return answer;
    }
    return closedAnswer(box.buttons);
}
