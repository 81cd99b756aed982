#pragma once

#include <cstdint>
#include <string_view>

namespace vorla {

enum class WeChatMode { Login = 1, Bind = 2 };

/// The hall's calls into the host, each made in the way of the current platform; on a platform
/// without the service a call does nothing. The answers reach `NativeCallbacks` and, on iOS,
/// `IosAccountListener`.
namespace VorlaNativeBridge {

void InitSdk();
void SetUrl(std::string_view url);

void GuestLogin();
void AccountLogin();
void BindAccount();
void ChangeAccount();
void ChangePassword();
void BindWeChat(WeChatMode mode);

/// Logs the remembered phone account in.
void setAutoLoginType();

void Pay(std::string_view goodsId);
void Pay(std::int64_t goodsId);

/// The answers go into the user data.
void WxName();
void WxIconUrl();
void openWx();

/// Takes an address as the server sends it: ten bytes of padding, then Base64.
void openWebView(std::string_view text);
void copyToClipboard(std::string_view text);
bool isWifi();

}  // namespace VorlaNativeBridge
}  // namespace vorla
