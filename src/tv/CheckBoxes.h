#pragma once

#include "tv/Cluster.h"

namespace dvor {

// Check boxes: item i is checked when bit i of the value is set; pressing it toggles the bit.
class TCheckBoxes : public TCluster {
  public:
    using TCluster::TCluster;
    void Draw() override;
    bool Mark(int item) const override;
    void Press(int item) override;
};

} // namespace dvor
