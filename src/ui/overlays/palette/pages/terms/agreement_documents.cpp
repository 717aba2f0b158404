#include "ui/overlays/palette/pages/terms/agreement_documents.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kUserAgreementEn = R"(<!-- The program's own wording; shown on the terms page. -->
# quorin User Agreement

By using quorin you agree to these terms. Please read them to the end.

## 1. What quorin does
quorin is a file manager. At your request it lists, previews, opens, copies, moves, renames, compresses, extracts and deletes files and folders on the drives and network places your user account can reach.

## 2. Your files and your actions
- **Real files:** the operations you start act on your real files. Most file jobs can be undone from the activity panel while their undo is offered; deleting permanently and overwriting cannot be undone.
- **Your rights:** quorin runs with the rights of your user account and never asks for more. It cannot reach what your account cannot reach.
- **Commands you add:** custom commands, terminals and programs you open run as you, with your rights. Check what you run.

## 3. Plug-ins
Preview plug-ins are written by other authors. Installing one is your choice; the preview plug-in terms below apply to them.

## 4. No warranty
quorin is provided "as is", without warranty of any kind, express or implied, including fitness for a particular purpose. Keep backups of files that matter to you.

## 5. Limitation of liability
To the extent the law allows, the authors of quorin are not liable for lost data, lost profits or any other damage arising from the use of quorin or from being unable to use it.

## 6. Changes to these terms
When these terms change, quorin shows them again and asks for your agreement before you go on.
)";

constexpr std::string_view kPrivacyPolicyEn = R"(<!-- The program's own wording; shown on the terms page. -->
# quorin Privacy Policy

## What stays on your computer
quorin keeps its settings, bookmarks, tags, saved layouts, history, recorded keys and caches in its data folder (under $XDG_CONFIG_HOME/quorin, usually ~/.config/quorin) and its cache folder. They stay on your computer.

## What is sent, and when
Nothing is sent unless an address is set. Each of these features uses an address in config.ini that is empty by default:
- **Update check:** asks the set address for the newest version number; nothing about your files is sent.
- **Usage ping:** sends a random identifier made on this computer, quorin's version (and the one before an update), the system's name, version and architecture, the language, and whether this is the first run; it can be switched off in the settings.
- **Plug-in catalogue:** asks the set address for the list of preview plug-ins available for this machine.

## What is never sent
The names, contents and locations of your files and folders, your tags, your searches and your history are never sent anywhere by quorin.

## Removing your data
Quit quorin and delete its data folder and its cache folder; nothing else is kept.

## Contact
There is no contact address yet.
)";

constexpr std::string_view kPluginTermsEn = R"(<!-- The program's own wording; shown on the terms page. -->
# Preview Plug-in Terms

## What plug-ins are
Preview plug-ins are programs by other authors that draw previews of file types quorin does not read itself.

## How they run
- **Your rights:** a plug-in runs with the rights of your user account, in a process of its own. It can read and change what you can.
- **Crashes:** a crash or hang of a plug-in never affects quorin itself; a plug-in that crashes repeatedly is disabled for the rest of the run.
- **Unsigned packages:** packages installed from a file are not signed or checked by anyone. Install only packages from authors you trust.

## Responsibility
Each plug-in is the work and responsibility of its author. The authors of quorin give no warranty for plug-ins and are not liable for what they do.

## Removing a plug-in
You can disable or uninstall a plug-in at any time on the Preview plugins page.
)";

constexpr std::string_view kUserAgreementZh = R"(<!-- 程序自己的措辞；显示在条款页上。 -->
# quorin 用户协议

使用 quorin 即表示你同意以下条款。请读到最后。

## 1. quorin 做什么
quorin 是一个文件管理器。它按你的要求，对你的用户帐户能访问的磁盘和网络位置上的文件和文件夹进行列出、预览、打开、复制、移动、重命名、压缩、解压和删除。

## 2. 你的文件与你的操作
- **真实的文件：**你发起的操作作用于你真实的文件。大多数文件任务在提供撤销时可以从活动面板撤销；永久删除和覆盖无法撤销。
- **你的权限：**quorin 以你的用户帐户的权限运行，从不索取更多权限。你的帐户无法访问的内容，它也无法访问。
- **你添加的命令：**自定义命令、终端和你打开的程序以你的身份和权限运行。请确认你运行的是什么。

## 3. 插件
预览插件由其他作者编写。是否安装由你决定；下方的预览插件条款适用于插件。

## 4. 不提供担保
quorin 按"原样"提供，不提供任何明示或默示的担保，包括对特定用途的适用性。请为重要的文件保留备份。

## 5. 责任限制
在法律允许的范围内，quorin 的作者不对因使用或无法使用 quorin 而造成的数据丢失、利润损失或其他任何损害承担责任。

## 6. 条款变更
条款变更时，quorin 会再次显示条款，并在你继续之前征求你的同意。
)";

constexpr std::string_view kPrivacyPolicyZh = R"(<!-- 程序自己的措辞；显示在条款页上。 -->
# quorin 隐私政策

## 留在你电脑上的内容
quorin 把设置、书签、标签、保存的布局、历史、录制的按键和缓存保存在它的数据文件夹（$XDG_CONFIG_HOME/quorin 下，通常是 ~/.config/quorin）和缓存文件夹中。它们留在你的电脑上。

## 发送什么，何时发送
除非设置了地址，否则不发送任何内容。以下每项功能都使用 config.ini 中的一个地址，默认为空：
- **检查更新：**向设置的地址询问最新的版本号；不发送任何关于你的文件的信息。
- **使用统计：**发送在本机生成的随机标识、quorin 的版本（以及更新前的版本）、系统的名称、版本和架构、语言，以及是否为首次运行；可以在设置中关闭。
- **插件目录：**向设置的地址询问适用于本机的预览插件列表。

## 从不发送的内容
quorin 从不向任何地方发送你的文件和文件夹的名称、内容和位置，也不发送你的标签、搜索和历史。

## 删除你的数据
退出 quorin，然后删除它的数据文件夹和缓存文件夹；不会保留其他任何内容。

## 联系方式
目前还没有联系地址。
)";

constexpr std::string_view kPluginTermsZh = R"(<!-- 程序自己的措辞；显示在条款页上。 -->
# 预览插件条款

## 插件是什么
预览插件是由其他作者编写的程序，为 quorin 自身无法读取的文件类型绘制预览。

## 插件如何运行
- **你的权限：**插件以你的用户帐户的权限在独立的进程中运行。你能读取和修改的内容，它也能读取和修改。
- **崩溃：**插件崩溃或无响应从不影响 quorin 本身；反复崩溃的插件在本次运行的剩余时间内被停用。
- **未签名的包：**从文件安装的包没有经过任何人签名或检查。只安装来自你信任的作者的包。

## 责任
每个插件都是其作者的作品，由其作者负责。quorin 的作者不为插件提供担保，也不对插件的行为承担责任。

## 移除插件
你可以随时在"预览插件"页面停用或卸载插件。
)";

}  // namespace

std::string_view agreement_document(AgreementDocument document, bool chinese) {
  switch (document) {
    case AgreementDocument::user_agreement: return chinese ? kUserAgreementZh : kUserAgreementEn;
    case AgreementDocument::privacy_policy: return chinese ? kPrivacyPolicyZh : kPrivacyPolicyEn;
    case AgreementDocument::plugin_terms: return chinese ? kPluginTermsZh : kPluginTermsEn;
  }
  return {};
}

}  // namespace quorin::ui
