<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>KQ_Contact</name>
    <message>
        <source>设置备注名</source>
        <translation>Establecer alias</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Introduzca un alias</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_AddContactToMenu</name>
    <message>
        <source>添加至新建分组</source>
        <translation>Añadir a un grupo nuevo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ContactItemWidget</name>
    <message>
        <source>修改联系人失败！</source>
        <translation>¡No se pudo modificar el contacto!</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>La operación falló: ya existe el mismo número</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_DetailSetMenu</name>
    <message>
        <source>设置备注名</source>
        <translation>Establecer alias</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Mover contacto a</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_GroupItemWidget</name>
    <message>
        <source>重命名分组</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>确定删除分组%1，删除分组会删除分组下的全部联系人</source>
        <translation>¿Eliminar el grupo %1? Al eliminar un grupo se eliminan todos sus contactos.</translation>
    </message>
    <message>
        <source>删除分组%1失败</source>
        <translation>No se pudo eliminar el grupo %1</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>Este nombre de grupo ya existe; nombrado automáticamente: %1</translation>
    </message>
    <message>
        <source>重命名分组失败</source>
        <translation>No se pudo cambiar el nombre del grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_LoadinCompsition</name>
    <message>
        <source>导入联系人</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>select * from [联系人$];</source>
        <translation>select * from [Contactos$];</translation>
    </message>
    <message>
        <source>请选择待导入联系人</source>
        <translation>Marque los contactos que desea importar</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_ValueMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Compartir datos</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WAddFriendBox</name>
    <message>
        <source>已经加你为联系人</source>
        <translation>le ha añadido como contacto</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WBlankMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>新建联系人</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Importar contactos de Outlook</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Exportar contactos</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactCard</name>
    <message>
        <source>签名</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactDetail_RCS</name>
    <message>
        <source>添加联系人</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>联系人详情</source>
        <translation>Detalles del contacto</translation>
    </message>
    <message>
        <source>加为联系人</source>
        <translation>Añadir como contacto</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>手机号码 ：</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>职务 ：</source>
        <translation>Cargo:</translation>
    </message>
    <message>
        <source>部门 ：</source>
        <translation>Departamento:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>公司号码：</source>
        <translation>Oficina:</translation>
    </message>
    <message>
        <source>家庭号码：</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <source>其他号码：</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>分组：</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>忙碌</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>联系人名称不能为空</source>
        <translation>El nombre del contacto no puede estar vacío</translation>
    </message>
    <message>
        <source>联系人号码不能为空</source>
        <translation>El número del contacto no puede estar vacío</translation>
    </message>
    <message>
        <source>只允许存在一个Calvrenna账号</source>
        <translation>Solo se permite una cuenta de Calvrenna</translation>
    </message>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>La operación falló: ya existe el mismo número</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>¡No se pudo modificar el contacto!</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Establecer alias</translation>
    </message>
    <message>
        <source>输入备注名</source>
        <translation>Introduzca un alias</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactView</name>
    <message>
        <source>操作失败，已存在相同号码</source>
        <translation>La operación falló: ya existe el mismo número</translation>
    </message>
    <message>
        <source>添加联系人%1失败</source>
        <translation>No se pudo añadir el contacto %1</translation>
    </message>
    <message>
        <source>请先创建一个联系人分组，再添加自定义联系人</source>
        <translation>Cree primero un grupo de contactos y después añada un contacto propio</translation>
    </message>
    <message>
        <source>创建分组</source>
        <translation>Crear grupo</translation>
    </message>
    <message>
        <source>修改联系人失败！</source>
        <translation>¡No se pudo modificar el contacto!</translation>
    </message>
    <message>
        <source>删除联系人失败</source>
        <translation>No se pudo eliminar el contacto</translation>
    </message>
    <message>
        <source>确定删除联系人: %1</source>
        <translation>¿Eliminar el contacto: %1?</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>网络异常，添加联系人%1失败，请稍后再试！</source>
        <translation>Error de red: no se pudo añadir el contacto %1, inténtelo más tarde.</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>网络异常，删除联系人%1失败，请稍后再试！</source>
        <translation>Error de red: no se pudo eliminar el contacto %1, inténtelo más tarde.</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Introduzca un nombre de grupo</translation>
    </message>
    <message>
        <source>确定删除选中联系人</source>
        <translation>¿Eliminar los contactos seleccionados?</translation>
    </message>
    <message>
        <source>导入表格中有联系人分组或服务id未填写全，请检查文件后再试！</source>
        <translation>A algunos contactos de la tabla les falta el grupo o el id de servicio. Revise el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>未读取到联系人数据，请检查文件后再试！</source>
        <translation>No se leyeron datos de contactos. Revise el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>导出联系人成功！</source>
        <translation>¡Contactos exportados!</translation>
    </message>
    <message>
        <source>导出联系人失败！</source>
        <translation>¡No se pudieron exportar los contactos!</translation>
    </message>
    <message>
        <source>文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！</source>
        <translation>El archivo no contiene datos de contactos legibles; no se ha importado nada. Compruebe el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>无法读取该工作簿，请检查文件后再试！</source>
        <translation>No se ha podido leer el libro. Compruebe el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>上次导入联系人“%1”时程序已退出，导入未完成：共%2条，已处理%3条（其中成功%4条），其余%5条未导入。请再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>El programa se cerró mientras importaba contactos de «%1» y la importación no terminó: de %2 filas se procesaron %3 (%4 de ellas importadas); las otras %5 no se importaron. Vuelva a importar el archivo; los contactos ya importados aparecerán como existentes.</translation>
    </message>
    <message>
        <source>文件过大，未导入任何内容：联系人文件最大为%1 MB。请将其拆分为几个文件后分别导入！</source>
        <translation>El archivo es demasiado grande y no se importó nada: un archivo de contactos puede ocupar como máximo %1 MB. Divídalo en varios archivos e impórtelos uno a uno.</translation>
    </message>
    <message>
        <source>文件中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个文件后分别导入！</source>
        <translation>El archivo contiene demasiados contactos y no se importó nada: una importación admite como máximo %1 contactos. Divídalo en varios archivos e impórtelos uno a uno.</translation>
    </message>
    <message>
        <source>工作簿中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个工作簿后分别导入！</source>
        <translation>El libro contiene demasiados contactos y no se importó nada: una importación admite como máximo %1 contactos. Divídalo en varios libros e impórtelos uno a uno.</translation>
    </message>
    <message>
        <source>工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量。请将其拆分为几个工作簿后分别导入！</source>
        <translation>El libro es demasiado grande y no se importó nada: su hoja de contactos contiene más de lo que lee una importación. Divídalo en varios libros e impórtelos uno a uno.</translation>
    </message>
    <message>
        <source>有%1个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足。请释放空间后再次导入该文件，已导入的联系人会显示为已存在。</source>
        <translation>No se pudieron guardar %1 contactos y no se importaron: no se pueden escribir los datos locales, puede que el disco esté lleno. Libere espacio y vuelva a importar el archivo; los contactos ya importados aparecerán como existentes.</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WContactersMenu</name>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WCreateNewGroup</name>
    <message>
        <source>新的分组</source>
        <translation>Grupo nuevo</translation>
    </message>
    <message>
        <source>分组名不能为空，自动命名为：%1</source>
        <translation>El nombre del grupo no puede estar vacío; nombrado automáticamente: %1</translation>
    </message>
    <message>
        <source>该分组名已存在，自动命名为：%1</source>
        <translation>Este nombre de grupo ya existe; nombrado automáticamente: %1</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WCustomContactCard</name>
    <message>
        <source>在线</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WEnterpriseMenu</name>
    <message>
        <source>发起即时消息</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发起视频呼叫</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>发起数据共享</source>
        <translation>Compartir datos</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>发送文件</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>设置备注名</source>
        <translation>Establecer alias</translation>
    </message>
    <message>
        <source>移动联系人至</source>
        <translation>Mover contacto a</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>历史记录管理器</source>
        <translation>Gestor del historial</translation>
    </message>
    <message>
        <source>查看个人详情</source>
        <translation>Ver detalles</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WGatherMenu</name>
    <message>
        <source>发起呼叫</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>发送短信</source>
        <translation>Enviar un SMS</translation>
    </message>
    <message>
        <source>发送邮件</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>删除联系人</source>
        <translation>Eliminar contacto</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WGroupMenu</name>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>删除分组</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadOut</name>
    <message>
        <source>导出联系人</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请选择一个分组</source>
        <translation>Elija al menos un grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinDetail</name>
    <message>
        <source>导入联系人详情</source>
        <translation>Detalles de la importación</translation>
    </message>
    <message>
        <source>导入结果：</source>
        <translation>Resultado de la importación:</translation>
    </message>
    <message>
        <source>导入成功</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>联系人已存在</source>
        <translation>El contacto ya existe</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>导入结果：成功%1条，失败%2条</source>
        <translation>Resultado de la importación: %1 correctos, %2 fallidos</translation>
    </message>
    <message>
        <source>导入成功，过长内容已截短</source>
        <translation>Importado, valores largos cortados</translation>
    </message>
    <message>
        <source>第%1行引号未闭合</source>
        <translation>Línea %1: comillas sin cerrar</translation>
    </message>
    <message>
        <source>第%1行含无法识别的字符</source>
        <translation>Línea %1: caracteres ilegibles</translation>
    </message>
    <message>
        <source>未能保存，磁盘空间可能不足</source>
        <translation>No guardado (¿disco lleno?)</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinOutlookSelect</name>
    <message>
        <source>请选择待导入的文件（*.xls, *.xlsx）</source>
        <translation>Elija el archivo que desea importar (*.xls, *.xlsx)</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Elija un grupo</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>请选择待导入文件</source>
        <translation>Elija el archivo que desea importar</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar archivo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WLoadinSelect</name>
    <message>
        <source>导入联系人</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>请选择待导入的文件（*.csv）</source>
        <translation>Elija el archivo que desea importar (*.csv)</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>下载导入模板</source>
        <translation>Descargar la plantilla de importación</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请选择待导入文件</source>
        <translation>Elija el archivo que desea importar</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Importar archivo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WProgress</name>
    <message>
        <source>正在导出联系人……</source>
        <translation>Exportando contactos…</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WSelectgroup</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>请选择分组</source>
        <translation>Elija un grupo</translation>
    </message>
    <message>
        <source>请为(%1)选择分组</source>
        <translation>Elija un grupo para (%1)</translation>
    </message>
    <message>
        <source>请输入分组名</source>
        <translation>Introduzca un nombre de grupo</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBar</name>
    <message>
        <source>联系人</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>添加联系人</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>更多菜单</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>KQ_Contact_WTopBarMenu</name>
    <message>
        <source>全部折叠</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>新建分组</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>新建自定义联系人</source>
        <translation>Nuevo contacto personalizado</translation>
    </message>
    <message>
        <source>导入联系人</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>导出联系人</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>导入outlook联系人</source>
        <translation>Importar contactos de Outlook</translation>
    </message>
</context>
</TS>