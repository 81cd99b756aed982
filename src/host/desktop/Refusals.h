#pragma once

/// What the desktop host says when it is asked for something that needs a vendor's SDK.
namespace vorla::host::refusal {

inline constexpr const char* PHONE_ACCOUNT = "本设备不支持手机账号，请使用游客登录";
inline constexpr const char* WECHAT = "本设备不支持微信";
inline constexpr const char* PAYMENT = "本设备不支持支付";
inline constexpr const char* INSTALLATION = "本设备无法安装此安装包";
inline constexpr const char* VIDEO = "本设备不支持播放视频";
inline constexpr const char* WEB_PAGE = "无法打开此网页";

}  // namespace vorla::host::refusal
