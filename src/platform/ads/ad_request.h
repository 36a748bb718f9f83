#pragma once
// An ad request: keywords, key/value extras and the audience flags that every load sends.

#include <map>
#include <string>
#include <vector>

namespace sh {

enum class AdContentRating { Unspecified, General };  // General: suitable for all ages

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    bool childDirected = false;
    AdContentRating maxContentRating = AdContentRating::Unspecified;

    bool hasExtra(const std::string& key) const { return extras.contains(key); }
};

class AdRequestBuilder {
  public:
    AdRequestBuilder& addKeyword(std::string keyword) {
        request_.keywords.push_back(std::move(keyword));
        return *this;
    }
    AdRequestBuilder& addExtra(std::string key, std::string value) {
        request_.extras[std::move(key)] = std::move(value);
        return *this;
    }
    AdRequestBuilder& tagForChildDirectedTreatment(bool childDirected) {
        request_.childDirected = childDirected;
        return *this;
    }
    AdRequestBuilder& setMaxAdContentRating(AdContentRating rating) {
        request_.maxContentRating = rating;
        return *this;
    }
    AdRequest build() const { return request_; }

  private:
    AdRequest request_;
};

// One line for the SDK's log: "keywords=[game] extras={npa=1} childDirected=yes
// maxContentRating=G".
std::string describe(const AdRequest& request);

}  // namespace sh
