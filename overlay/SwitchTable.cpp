// Storage of the switch rows.
#include "overlay/SwitchTable.h"

namespace tamrix {

std::array<SwitchRow, SWITCH_TABLE_ROWS> SwitchTable{};

void ClearSwitchTable() { SwitchTable.fill(SwitchRow{}); }

}  // namespace tamrix
