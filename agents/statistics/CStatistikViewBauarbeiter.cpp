/*
 * Passes the rectangle on; drawing and event handling come from TStatistikViewEinerArt.
 */
#include "agents/statistics/CStatistikViewBauarbeiter.h"

CStatistikViewBauarbeiter::CStatistikViewBauarbeiter(const CViewRechteck & rechteck) : TStatistikViewEinerArt(rechteck) {}

CStatistikViewBauarbeiter::~CStatistikViewBauarbeiter() = default;
