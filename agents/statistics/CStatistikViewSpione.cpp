/*
 * Passes the rectangle on; TStatistikViewEinerArt handles charting and events.
 */
#include "agents/statistics/CStatistikViewSpione.h"

CStatistikViewSpione::CStatistikViewSpione(const CViewRechteck & rechteck) : TStatistikViewEinerArt(rechteck) {}

CStatistikViewSpione::~CStatistikViewSpione() = default;
