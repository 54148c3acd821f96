#pragma once

#include <map>
#include <string>

namespace dv::tools {

// The sample cross-promotion feed and the pictures it lists, served from BASEURL
// ("http://127.0.0.1:8123").
class SampleFeed {
public:
    explicit SampleFeed(const std::string& baseUrl);

    const std::string& Xml() const { return xml; }
    // PNG bytes by path ("/img/poster1.png").
    const std::map<std::string, std::string>& Pictures() const { return pictures; }

private:
    std::string xml;
    std::map<std::string, std::string> pictures;
};

}  // namespace dv::tools
