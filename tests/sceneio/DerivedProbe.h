#pragma once

#include "engine/sceneio/FieldTable.h"
#include "tests/sceneio/FieldProbe.h"

namespace dv::test {

// A probe of a derived type: its table takes in the base's fields.
class DerivedProbe : public FieldProbe {
public:
    static void Describe(FieldTable<DerivedProbe>& f) {
        f.Inherit<FieldProbe>();
        f.Add("rank", &DerivedProbe::rank);
    }

    int rank = 0;
};

}  // namespace dv::test
