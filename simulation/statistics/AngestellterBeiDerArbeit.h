#pragma once

#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

// Whether an employee standing at its target counts as active at its work, as both the per-kind and
// the single-employee staff statistics ask it: builders by their working flag, spies by their
// working state, advisors and entertainers by their kind's own test of being at the job.
inline bool istAngestellterBeiDerArbeit(const CBauarbeiter & bauarbeiter) { return bauarbeiter.istArbeitend(); }
inline bool istAngestellterBeiDerArbeit(const CSpion & spion) { return spion.istAmJobBearbeiten(); }
inline bool istAngestellterBeiDerArbeit(const CBerater & berater) { return berater.istBeimJob(); }
inline bool istAngestellterBeiDerArbeit(const CAnimateur & animateur) { return animateur.istBeimJob(); }
