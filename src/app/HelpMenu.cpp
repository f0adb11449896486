/*
 * Help shows the help's contents; About gives Session::showModeless a factory that builds and
 * loads an AboutBox under its name.
 */
#include "app/HelpMenu.h"

#include "app/AboutBox.h"
#include "core/Session.h"
#include "platform/Help.h"

#include <memory>

namespace helpmenu
{

void mHHelp_Click(Session& s)
{
    s.help->showContents();
}

void mHAbout_Click(Session& s)
{
    s.showModeless(AboutBox::Name, [&s] {
        auto about = std::make_unique<AboutBox>(s);
        about->Form_Load();
        return about;
    });
}

} // namespace helpmenu
