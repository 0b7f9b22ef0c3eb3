#include "module/swaps/deal_entry.h"

#include "module/instruction/trading/codes.h"
#include "module/swaps/instruction_list.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/deal_entry_library.h"

namespace swaps {
namespace {

QString Parameters(const DealEntry& entry, const QString& mode, const InstructionKey& key)
{
    QStringList fields = {Text("{}|{}|||||||", key.number, key.modifyNumber)};
    if (entry.viewsDealt)
        fields.prepend(mode);
    if (!entry.lastParameter.isEmpty())
        fields << entry.lastParameter;
    return fields.join(u'|');
}

} // namespace

bool OpenDealEntry(const DealEntry& entry, const std::optional<Library>& library, const Record& instruction)
{
    const bool dealt = IsDealt(instruction);
    if (dealt ? !entry.viewsDealt : entry.mayEnter && !entry.mayEnter(instruction))
        return false;

    if (!library)
        throw Error("<TFiexdTrade> LoadLibrary 错误");
    auto* dealInstr = library->Find<dealentry::DealInstr>(entry.function);
    if (!dealInstr)
        throw Error(Text("<TFiexdTrade> {} 错误", entry.function));

    const QString mode = dealt ? dealentry::mode::View : dealentry::mode::Enter;
    dealInstr(mode, Parameters(entry, mode, InstructionKey::Of(instruction)), 1);
    return true;
}

} // namespace swaps
