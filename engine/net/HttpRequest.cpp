/*
 * Builds requests by moving the caller's strings in; the timeout, the size limit and a GET's
 * method and empty body stay at the struct's defaults.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace dv {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string jsonBody) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(jsonBody);
    request.headers.push_back("Content-Type: application/json");
    return request;
}

}  // namespace dv
