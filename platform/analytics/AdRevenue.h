#pragma once

#include <string>
#include <string_view>

namespace dv::platform {

// One advert's revenue for the attribution SDK: made with its source, filled in, then tracked.
class AdRevenue {
public:
    // SOURCE: one of AdRevenueSource's names.
    explicit AdRevenue(std::string_view source);

    // AMOUNT in CURRENCY units (0.25, "USD").
    void SetRevenue(double amount, std::string_view currency);
    void SetAdRevenueNetwork(std::string_view network);
    void SetAdRevenueUnit(std::string_view unit);

    const std::string& Source() const { return source; }
    double Amount() const { return amount; }
    const std::string& Currency() const { return currency; }
    const std::string& Network() const { return network; }
    const std::string& Unit() const { return unit; }

private:
    std::string source;
    double amount = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
};

}  // namespace dv::platform
