// The printing module: the print dialog, the preview and the PDF output with Qt's print support,
// which the program loads at its first print job (see PrintingOnDemand).
#include "platform/ui/PrintingOnDemand.h"
#include "platform/ui/QtPrinting.h"

#include <functional>

namespace
{

// QtPrinting whose dialogs belong to the window that asks at each job.
class OwnedPrinting : public QtPrinting
{
public:
    explicit OwnedPrinting(std::function<QWidget*()> owner) : m_owner(std::move(owner)) {}

    PrintOutcome print(const PrintJob& job) override
    {
        setParent(m_owner());
        return QtPrinting::print(job);
    }
    PrintOutcome preview(const PrintJob& job) override
    {
        setParent(m_owner());
        return QtPrinting::preview(job);
    }

private:
    std::function<QWidget*()> m_owner;
};

} // namespace

extern "C" Q_DECL_EXPORT Printing* ksw410CreatePrinting(const std::function<QWidget*()>& owner)
{
    static_assert(std::is_same_v<decltype(&ksw410CreatePrinting), PrintingOnDemand::Create>);
    return new OwnedPrinting(owner);
}
