/*
 * Passes the rectangle on; charting and event registration come from TStatistikViewEinerArt.
 */
#include "agents/statistics/CStatistikViewAnimateure.h"

CStatistikViewAnimateure::CStatistikViewAnimateure(const CViewRechteck & rechteck) : TStatistikViewEinerArt(rechteck) {}

CStatistikViewAnimateure::~CStatistikViewAnimateure() = default;
