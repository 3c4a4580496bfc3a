#pragma once

#include "calc/CalcState.h"
#include "calc/CalcValues.h"
#include "calc/MonthTables.h"
#include "calc/WriteOnceTable.h"
#include "model/Input.h"

namespace dvor {

// What the rooms of one run have in common: the month's air and sky, and the sun and outdoor
// air at a wall's lagged times. Many rooms share a month, a site and an hour range, and many
// walls a thickness, so each distinct table is worked out once, by the first room that needs
// it, and then only read by every room on every thread. Each is keyed by everything it is
// worked out from; a table that does not fit is worked out by its room alone. The run owns
// it, and the results keep nothing of it.
class SharedTables {
  public:
    // Room for the tables of about roomMonths rooms and months, up to some thousands.
    explicit SharedTables(std::size_t roomMonths);

    // The room's month tables (MonthTablesOf) for the prepared state; null when not shared.
    const MonthTables* Month(const Input& input, const RoomInputs& room);

    // The current outer wall's lagged day (LaggedDayOf); null when not shared.
    const TLaggedDay* LaggedDay(const Input& input, const RoomInputs& room, const AirTables& air);

  private:
    WriteOnceTable<MonthTables, 8> months_;
    WriteOnceTable<TLaggedDay, 8> laggedDays_;
};

} // namespace dvor
