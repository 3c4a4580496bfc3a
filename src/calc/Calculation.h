#pragma once

// The whole hourly calculation: state, values and every operation.
#include "calc/AirTemperature.h"
#include "calc/CalcState.h"
#include "calc/CalcValues.h"
#include "calc/ElementBreakdown.h"
#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"
#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"
#include "calc/WallGain.h"
#include "calc/WindowGain.h"
