/*
 * Passes the rectangle on; TStatistikViewEinerArt does the charting and registration.
 */
#include "agents/statistics/CStatistikViewBerater.h"

CStatistikViewBerater::CStatistikViewBerater(const CViewRechteck & rechteck) : TStatistikViewEinerArt(rechteck) {}

CStatistikViewBerater::~CStatistikViewBerater() = default;
